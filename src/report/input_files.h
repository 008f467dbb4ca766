// The files a class report reads: the files given, and every file under the folders given. A
// folder's sub-folder is one child's; a file given alone, or lying directly in a folder given,
// is a child of its own, named by the file.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace report {

struct InputFile {
  std::filesystem::path path;
  std::string child;     // UTF-8
  std::time_t date = 0;  // the file's modification time
};

struct UnreadablePath {
  std::filesystem::path path;
  std::string reason;  // Japanese, for the teacher
};

struct InputListing {
  std::vector<InputFile> files;  // by child, then date, then path
  std::vector<UnreadablePath> unreadable;
};

// `skip` (the report's own output folder) is not read when it lies under a folder given.
InputListing ListInputs(const std::vector<std::filesystem::path>& arguments,
                        const std::filesystem::path& skip);

// The date as YYYY-MM-DD in local time.
std::string DateText(std::time_t date);

}  // namespace report
