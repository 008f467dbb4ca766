// Whole host files read and written byte for byte, for tests on the real host disk.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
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

// What a program run on the host did: its exit status (-1 when a signal ended it) and what it
// wrote to its standard output and standard error.
struct ProgramRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the shell command line `command` in `folder`, its output caught in files there.
inline ProgramRun RunInFolder(const std::filesystem::path& folder, const std::string& command) {
  const std::filesystem::path out = folder / "stdout";
  const std::filesystem::path err = folder / "stderr";
  const std::string line = "cd '" + folder.string() + "' && " + command + " >'" + out.string() +
                           "' 2>'" + err.string() + "'";
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadHostFile(out), ReadHostFile(err)};
}

}  // namespace testing_support
