// A host file read whole, for the tools that take files named on their command line: opened
// without waiting (a FIFO put in a file's place never hangs), read only when it is a regular
// file no longer than the limit (a sparse file of 100 GB is refused unread).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

enum class Unread {
  kMissing,
  kNotRegular,    // a folder, a FIFO, a device
  kTooLarge,      // longer than the limit
  kLeadsOutside,  // a link out of the folder it was looked for beneath
  kUnreadable,
};

using FileBytes = std::variant<std::string, Unread>;

// Why the file was not read, in Japanese as the programs tell a teacher; `tooLarge` says what
// the limit was.
std::string UnreadReason(Unread why, std::string_view tooLarge);

// `path`, links followed as the caller named them.
FileBytes ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

// `relative` beneath the folder open as `root`: a link that leads outside it is not followed.
FileBytes ReadRegularFileBeneath(int root, const std::string& relative, std::size_t limit);

// The file's bytes, or nothing when it cannot be read; whatever it is, a pipe included, as a
// replay script may come through one.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform
