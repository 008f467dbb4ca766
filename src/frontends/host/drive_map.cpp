/*
 * Builds the table from drive letters to host directories out of the current directory,
 * environment variables and "L=DIR" texts. Find and ParseDriveAssignment bring letters to upper
 * case through DriveLetter, while Assign stores the letter as it is given. An Assign after
 * HostDriveMap replaces whatever the environment said for that letter.
 */
#include "frontends/host/drive_map.h"

#include <cstdlib>
#include <string>

namespace platform {

namespace {

// Compares plain ASCII ranges, so the locale has no say: 'c' gives 'C', '1' gives nothing.
std::optional<char> DriveLetter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return c;
  return std::nullopt;
}

}  // namespace

const std::filesystem::path* DriveMap::Find(char letter) const {
  const auto upper = DriveLetter(letter);
  if (!upper) return nullptr;
  const auto found = directories.find(*upper);
  return found == directories.end() ? nullptr : &found->second;
}

DriveMap DriveMapFromEnvironment(const std::function<const char*(const char*)>& variable,
                                 const std::filesystem::path& currentDirectory) {
  DriveMap map;
  // Set before the loop, so that a DONDON_DRIVE_A value can overwrite it.
  if (!currentDirectory.empty()) map.directories['A'] = currentDirectory;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string name = std::string("DONDON_DRIVE_") + letter;
    const char* value = variable(name.c_str());
    if (value != nullptr && *value != '\0') map.directories[letter] = value;
  }
  return map;
}

DriveMap HostDriveMap() {
  // A working directory deleted before the start has no path: A is then a drive without a disk.
  std::error_code gone;
  const std::filesystem::path current = std::filesystem::current_path(gone);
  return DriveMapFromEnvironment([](const char* name) { return std::getenv(name); },
                                 gone ? std::filesystem::path() : current);
}

std::optional<DriveAssignment> ParseDriveAssignment(std::string_view text) {
  // The shortest text accepted has three characters: "b=/" gives letter 'B' and directory "/".
  if (text.size() < 3 || text[1] != '=') return std::nullopt;
  const auto letter = DriveLetter(text[0]);
  if (!letter) return std::nullopt;
  return DriveAssignment{*letter, std::filesystem::path(text.substr(2))};
}

void Assign(DriveMap& map, const DriveAssignment& assignment) {
  map.directories[assignment.letter] = assignment.directory;
}

}  // namespace platform
