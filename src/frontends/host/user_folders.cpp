/*
 * Works out where the user's files belong from environment variables and the desktop's
 * user-dirs.dirs file. DocumentsFolder gives the base that CompositionsFolder and PrintoutsFolder
 * add their names to, while StateFolder stands apart from it. These only compute paths;
 * MakeOwnFolder is the one that creates something on disk.
 */
#include "frontends/host/user_folders.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

// The value of `key` in a user-dirs.dirs file: KEY="$HOME/Folder" lines, `#` comments.
std::optional<std::string> UserDirectory(const std::filesystem::path& file, std::string_view key,
                                         const std::string& home) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::string prefix = std::string(key) + "=\"";
    // The size test refuses a line that ends at its opening quote: that quote would pass as the
    // closing one, and the length computed below would wrap below zero.
    if (!line.starts_with(prefix) || line.size() < prefix.size() + 1 || line.back() != '"') {
      continue;
    }
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    // With a home of /home/u, "$HOME/Docs" becomes /home/u/Docs. Only a leading $HOME is replaced.
    if (value.starts_with("$HOME")) value.replace(0, 5, home);
    // The first well-formed line for the key decides. An empty or relative value ends the search,
    // and DocumentsFolder falls back to Documents under the home folder.
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path DocumentsFolder(const std::function<const char*(const char*)>& variable) {
  const char* homeValue = variable("HOME");
  // Without HOME the root stands in, so the fallback is /Documents.
  const std::string home = homeValue != nullptr && *homeValue != '\0' ? homeValue : "/";
  const char* config = variable("XDG_CONFIG_HOME");
  const std::filesystem::path configDirectory = config != nullptr && *config == '/'
                                                    ? std::filesystem::path(config)
                                                    : std::filesystem::path(home) / ".config";
  if (const auto documents =
          UserDirectory(configDirectory / "user-dirs.dirs", "XDG_DOCUMENTS_DIR", home)) {
    return *documents;
  }
  return std::filesystem::path(home) / "Documents";
}

std::filesystem::path CompositionsFolder(const std::filesystem::path& documents) {
  return documents / "さくぶん";
}

std::filesystem::path PrintoutsFolder(const std::filesystem::path& documents) {
  return documents / "さくぶんのいんさつ";
}

std::optional<std::filesystem::path> StateFolder(
    const std::function<const char*(const char*)>& variable) {
  const char* state = variable("XDG_STATE_HOME");
  // A relative path would depend on the directory the program was started in, so it counts as not
  // set, for HOME below as well.
  if (state != nullptr && *state == '/') return std::filesystem::path(state) / "dondon";
  const char* home = variable("HOME");
  if (home != nullptr && *home == '/') {
    return std::filesystem::path(home) / ".local" / "state" / "dondon";
  }
  return std::nullopt;
}

bool MakeOwnFolder(const std::filesystem::path& folder) {
  std::error_code failed;
  // An error here is not looked at, because mkdir then fails too and the last test answers false.
  std::filesystem::create_directories(folder.parent_path(), failed);
  // mkdir sets the mode at creation, leaving no moment when the folder is open to others. A folder
  // already there makes it fail, keeps its own mode and still counts as success.
  if (mkdir(folder.c_str(), 0700) == 0) return true;
  return std::filesystem::is_directory(folder, failed);
}

}  // namespace platform
