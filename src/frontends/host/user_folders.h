// The user's own folders the program keeps its files in: compositions and printouts under the
// documents folder the desktop names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

// The documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs (in XDG_CONFIG_HOME, else
// ~/.config), with $HOME put in; ~/Documents where it names none. `variable` looks an
// environment variable up (nullptr when it is not set).
std::filesystem::path DocumentsFolder(const std::function<const char*(const char*)>& variable);

// Drive A: of a program started from the desktop: 「さくぶん」 in the documents folder.
std::filesystem::path CompositionsFolder(const std::filesystem::path& documents);

// Where printouts go as PDF files when there is no printer: 「さくぶんのいんさつ」 beside it,
// so that the browser of drive A: never lists them among the compositions.
std::filesystem::path PrintoutsFolder(const std::filesystem::path& documents);

// The program's own folder for what it keeps of a child's text between runs:
// $XDG_STATE_HOME/dondon, or ~/.local/state/dondon; none without an absolute place for either.
std::optional<std::filesystem::path> StateFolder(
    const std::function<const char*(const char*)>& variable);

// Makes `folder` where it is missing, its last part the user's alone (0700) when it is made
// now; true when it is there.
bool MakeOwnFolder(const std::filesystem::path& folder);

}  // namespace platform
