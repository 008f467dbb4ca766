// The host's own folders for a recovery file that no drive would take: the user's data folder,
// then the temporary directory.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// $XDG_STATE_HOME/dondon (or ~/.local/state/dondon), then $TMPDIR (or /tmp); `variable` looks an
// environment variable up (nullptr when it is not set).
std::vector<std::filesystem::path> RecoveryShelters(
    const std::function<const char*(const char*)>& variable);

// Writes the composition file `bytes` as a new RECOVnnn.TXT in the first of `shelters` that takes
// it, making the folder when it is missing: the host path written, or nullopt.
std::optional<std::filesystem::path> KeepInShelter(
    const std::vector<std::filesystem::path>& shelters, std::string_view bytes);

// Where the composition is: `kept`, the name a drive took it under, or else the host path of a
// shelter that took `bytes`; nullopt when there was no text or no place took it.
std::optional<std::string> KeptOrSheltered(const std::optional<std::string>& kept,
                                           const std::optional<std::string>& bytes,
                                           const std::vector<std::filesystem::path>& shelters);

// One line for the user: where the composition went, or that it could not be kept.
std::string RecoveryNotice(const std::optional<std::string>& place);

}  // namespace platform
