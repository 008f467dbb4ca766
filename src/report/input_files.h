// The files a class report reads: the files given, every file under the folders given, and every
// file in the ZIPs given. Each is an entry whose bytes are loaded when the report comes to it, so
// that a class of any size is held one composition at a time, and so that a page in a browser can
// hand in entries of its own.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "report/composition_input.h"

namespace report {

// Where a composition's date came from.
enum class DateSource { None, File, Zip };

struct InputFile {
  std::filesystem::path path;  // as reached from the command line; in a ZIP, the ZIP's path / name
  std::string child;           // UTF-8, named by the report
  std::time_t date = 0;        // the file's modification time, or the date its ZIP keeps
  DateSource dateSource = DateSource::None;
};

// Why an input's bytes cannot be had, in Japanese for the teacher.
struct NotRead {
  std::string reason;
};

// The bytes of an input, or why they cannot be had.
using InputBytes = std::variant<std::string, NotRead>;

struct InputEntry {
  InputFile file;
  // The sub-folder of the folder or ZIP given that holds the file, which names its child; "" for
  // a file given alone or lying directly in what was given. UTF-8.
  std::string folder;
  // What the file was found in, as given (a folder or a ZIP, or the file itself): the same child
  // found in two of them is two children. UTF-8.
  std::string source;
  std::function<InputBytes()> load;
};

struct UnreadablePath {
  std::filesystem::path path;
  std::string reason;  // Japanese, for the teacher
};

struct InputListing {
  std::vector<InputEntry> files;  // in the order found
  std::vector<UnreadablePath> unreadable;
};

// `skip` (the report's own output folder) is not read when it lies under a folder given. A file
// given whose name ends in .zip is read as a folder.
InputListing ListInputs(const std::vector<std::filesystem::path>& arguments,
                        const std::filesystem::path& skip);

// The entries of the ZIP `bytes` found at `path`, as a folder given would list them; a ZIP whose
// files all lie in one folder is read from inside it.
void AddZip(const std::filesystem::path& path, std::shared_ptr<const std::string> bytes,
            InputListing& listing);

// The date as YYYY-MM-DD in local time.
std::string DateText(std::time_t date);

}  // namespace report
