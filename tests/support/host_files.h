// Whole host files read and written byte for byte, for tests on the real host disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// The mode of a file only its user may read and write (0600).
inline constexpr std::filesystem::perms kUsersAlone =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

inline std::string ReadHostFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline void WriteHostFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testing_support
