/*
 * Expands the paths given into one sorted list of files and one list of paths that cannot be used,
 * each with a reason. Folders are walked by AddFolder and single files are added directly, both
 * into the same InputListing, so one bad argument does not stop the others.
 */
#include "report/input_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>
#include <tuple>

#include "report/text_format.h"

namespace report {
namespace {

namespace fs = std::filesystem;

// The file clock's epoch differs from the system clock's in C++20 libraries that lack
// clock_cast, so the date is taken from stat() itself.
std::time_t ModificationTime(const fs::path& path) {
  // The word struct is needed because stat is also a function. A failed call gives 0, which sorts
  // as the epoch.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 0;
  return status.st_mtime;
}

// Compares the files themselves, not the spelling of their paths. An error counts as different, so
// an output folder that does not exist yet skips nothing.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code failed;
  return fs::equivalent(a, b, failed);
}

void AddFolder(const fs::path& folder, const fs::path& skip, InputListing& listing) {
  std::error_code failed;
  fs::recursive_directory_iterator walk(folder, fs::directory_options::none, failed);
  if (failed) {
    listing.unreadable.push_back({folder, "フォルダを読めません"});
    return;
  }
  for (auto entry = fs::begin(walk); entry != fs::end(walk); entry.increment(failed)) {
    if (failed) {
      listing.unreadable.push_back({entry->path(), "読めません"});
      break;
    }
    if (entry->is_directory(failed)) {
      if (SameFile(entry->path(), skip)) entry.disable_recursion_pending();
      continue;
    }
    // For folder "class", "class/Aoi/old/1.txt" has three parts left and belongs to "Aoi";
    // "class/1.txt" has one and belongs to "1".
    const fs::path relative = entry->path().lexically_relative(folder);
    const bool inSubFolder = std::distance(relative.begin(), relative.end()) > 1;
    if (!entry->is_regular_file(failed)) {
      listing.unreadable.push_back({entry->path(), "ふつうのファイルではありません"});
      continue;
    }
    listing.files.push_back({entry->path(),
                             Utf8Path(inSubFolder ? *relative.begin() : entry->path().stem()),
                             ModificationTime(entry->path())});
  }
}

}  // namespace

InputListing ListInputs(const std::vector<fs::path>& arguments, const fs::path& skip) {
  InputListing listing;
  for (const fs::path& argument : arguments) {
    std::error_code failed;
    if (fs::is_directory(argument, failed)) {
      AddFolder(argument, skip, listing);
    } else if (fs::is_regular_file(argument, failed)) {
      listing.files.push_back({argument, Utf8Path(argument.stem()), ModificationTime(argument)});
    } else if (fs::exists(argument, failed)) {
      listing.unreadable.push_back({argument, "ふつうのファイルではありません"});
    } else {
      listing.unreadable.push_back({argument, "見つかりません"});
    }
  }
  // The path breaks ties, so the result does not depend on the order in which the folders were
  // walked.
  std::sort(listing.files.begin(), listing.files.end(), [](const InputFile& a, const InputFile& b) {
    return std::tie(a.child, a.date, a.path) < std::tie(b.child, b.date, b.path);
  });
  return listing;
}

std::string DateText(std::time_t date) {
  std::tm local{};
  localtime_r(&date, &local);
  // Ten characters and the terminator fit.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace report
