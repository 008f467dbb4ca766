/*
 * Tries the numbers 001 to 999 in turn and lets the create-new write itself tell whether a name is
 * free, with no check beforehand.
 */
#include "platform/numbered_file.h"

#include <cstdio>

namespace platform {

std::optional<std::string> WriteNumberedFile(Disk& disk, std::string_view place,
                                             std::string_view prefix, std::string_view extension,
                                             std::string_view bytes) {
  for (int serial = 1; serial <= 999; ++serial) {
    char number[4];
    std::snprintf(number, sizeof number, "%03d", serial);
    std::string name = std::string(place) + std::string(prefix) + number + std::string(extension);
    const int code = disk.WriteFile(name, bytes, WriteMode::kCreateNew);
    if (code == kDiskOk) return name;
    // Only a taken name is worth another number; any other failure ends the search at once.
    if (code != kFileExists) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform
