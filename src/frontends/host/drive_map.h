// Which host directory stands for which drive letter.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace platform {

struct DriveMap {
  std::map<char, std::filesystem::path> directories;  // by upper-case letter 'A' to 'Z'

  // The directory of a drive letter in either case; nullptr for an unmapped letter.
  const std::filesystem::path* Find(char letter) const;
};

// A: is `currentDirectory` (none when it is empty) unless DONDON_DRIVE_A names another
// directory; DONDON_DRIVE_B to DONDON_DRIVE_Z map further letters. `variable` looks an
// environment variable up (nullptr when it is not set); an empty value leaves the letter as it
// would be without it.
DriveMap DriveMapFromEnvironment(const std::function<const char*(const char*)>& variable,
                                 const std::filesystem::path& currentDirectory);

// The process's own environment and current directory (none when it was deleted).
DriveMap HostDriveMap();

struct DriveAssignment {
  char letter = 'A';  // upper case
  std::filesystem::path directory;
};

// "L=DIR" with a letter in either case and a directory that is not empty; nullopt otherwise.
std::optional<DriveAssignment> ParseDriveAssignment(std::string_view text);

void Assign(DriveMap& map, const DriveAssignment& assignment);

}  // namespace platform
