/*
 * Sorts the paths given into files that can be read later and paths that cannot, each of the
 * latter with a reason. ListInputs picks the way for each argument: a folder is walked, a ZIP is
 * opened, and any other regular file is listed by itself. A listed file carries a function that
 * fetches its bytes when called, so listing a folder reads no contents. A ZIP is the exception: it
 * is loaded at once, and its entries share those bytes and are unpacked on demand. A failure on
 * one argument is recorded and the rest still go ahead.
 */
#include "report/input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <system_error>

#include "archive/zip_archive.h"
#include "frontends/host/whole_file.h"
#include "platform/disk.h"
#include "report/text_format.h"

namespace report {
namespace {

namespace fs = std::filesystem;

// The most a ZIP given may weigh; it is held whole while the report reads it.
constexpr std::size_t kLongestZip = std::size_t{1} << 30;
// The figure in this message repeats kLongestZip (1 << 30 bytes is 1024 MB), so the two must
// change together.
constexpr std::string_view kZipTooLarge = "ZIPファイルが大きすぎます（1024 MBまで）";

InputBytes Loaded(platform::FileBytes bytes) {
  if (auto* read = std::get_if<std::string>(&bytes)) return std::move(*read);
  return NotRead{platform::UnreadReason(std::get<platform::Unread>(bytes), files::kTooLargeReason)};
}

// The file clock's epoch differs from the system clock's in C++20 libraries that lack
// clock_cast, so the date is taken from stat() itself.
std::time_t ModificationTime(const fs::path& path) {
  // stat() follows links, so a linked file gets the date of its target. A failure gives 0.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 0;
  return status.st_mtime;
}

// Compares the files themselves, not the spelling of their paths. An error, such as a path that
// doesn't exist, counts as not the same.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code failed;
  return fs::equivalent(a, b, failed);
}

// True when `inner` is `outer` or lies inside it, both already canonical.
bool Within(const fs::path& inner, const fs::path& outer) {
  // Compares whole path parts, not characters: /class/kenji is not inside /class/ken, although its
  // text begins the same way.
  const auto [end, rest] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return end == outer.end();
}

// A folder given, open for the files beneath it to be opened without leaving it.
struct OpenFolder {
  // A failed open leaves -1, which AddFolder checks and the destructor passes over.
  explicit OpenFolder(const fs::path& path)
      : descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() {
    if (descriptor >= 0) close(descriptor);
  }
  // A copy would close the same descriptor a second time, so copying is ruled out and the folder
  // is shared by pointer.
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  int descriptor;
};

void AddFolder(const fs::path& folder, const fs::path& skip, InputListing& listing) {
  std::error_code failed;
  // With no options set, the walk does not enter folders reached through links.
  fs::recursive_directory_iterator walk(folder, fs::directory_options::none, failed);
  // Each file's read function holds a share of this, so the folder stays open until the last of
  // them is gone, well after AddFolder has returned.
  const auto root = std::make_shared<const OpenFolder>(folder);
  if (failed || root->descriptor < 0) {
    listing.unreadable.push_back({folder, "フォルダを読めません"});
    return;
  }
  const fs::path inside = fs::weakly_canonical(fs::absolute(folder), failed);
  for (auto entry = fs::begin(walk); entry != fs::end(walk); entry.increment(failed)) {
    if (failed) {
      listing.unreadable.push_back({entry->path(), "読めません"});
      break;
    }
    if (entry->is_symlink(failed)) {
      // The link is resolved before the comparison, so a path that lies in the folder but points
      // out of it is caught. A link to a file inside goes on to be listed like any other.
      const fs::path target = fs::weakly_canonical(entry->path(), failed);
      if (failed || !Within(target, inside)) {
        listing.unreadable.push_back({entry->path(), "フォルダの外へのリンクなので読みません"});
        continue;
      }
    }
    if (entry->is_directory(failed)) {
      // A link to a folder inside is walked where the folder itself lies.
      if (SameFile(entry->path(), skip)) entry.disable_recursion_pending();
      continue;
    }
    if (!entry->is_regular_file(failed)) {
      listing.unreadable.push_back({entry->path(), "ふつうのファイルではありません"});
      continue;
    }
    // The first part below the folder given becomes the child: both ken/a.txt and ken/2/a.txt give
    // "ken", while a.txt directly in the folder gives "".
    const fs::path relative = entry->path().lexically_relative(folder);
    const bool inSubFolder = std::distance(relative.begin(), relative.end()) > 1;
    listing.files.push_back({{entry->path(), "", ModificationTime(entry->path()), DateSource::File},
                             inSubFolder ? Utf8Path(*relative.begin()) : "",
                             Utf8Path(folder),
                             [root, relative = relative.string()] {
                               return Loaded(platform::ReadRegularFileBeneath(
                                   root->descriptor, relative, platform::kLongestFile));
                             }});
  }
}

std::time_t TimeOf(const archive::EntryTime& time) {
  // A Unix time names one moment and is taken as it is; the separate fields below carry no time
  // zone and are read as local time.
  if (time.unixTime) return static_cast<std::time_t>(*time.unixTime);
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so May 2024 is 124 and 4. The -1 below lets
  // mktime work out whether summer time applied.
  local.tm_year = time.year - 1900;
  local.tm_mon = time.month - 1;
  local.tm_mday = time.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// The first folder of a name in a ZIP, or "" for a file at its top.
std::string_view TopFolder(std::string_view name) {
  const std::size_t slash = name.find('/');
  return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
}

bool HasZipName(const fs::path& path) {
  std::string extension = path.extension().string();
  // Lower-casing lets .ZIP and .Zip through. The unsigned char matters because tolower is
  // undefined for negative values, which bytes of Japanese names can be.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".zip";
}

}  // namespace

void AddZip(const fs::path& path, std::shared_ptr<const std::string> bytes,
            const archive::Inflate& inflate, InputListing& listing) {
  // A ZIP refused as a whole gives one unreadable line; entries refused singly are reported below
  // while the others are still listed.
  auto listed = archive::ListZip(*bytes, archive::ZipLimits{});
  if (const auto* refused = std::get_if<archive::ZipRefusal>(&listed)) {
    listing.unreadable.push_back({path, refused->reason});
    return;
  }
  const archive::ZipListing& zip = std::get<archive::ZipListing>(listed);
  // Joined as text: an absolute name refused would replace the ZIP's path as a path.
  const auto inZip = [&path](const std::string& name) {
    return fs::path(path.string() + "/" + name);
  };
  for (const archive::RefusedEntry& refused : zip.refused) {
    listing.unreadable.push_back({inZip(refused.name), refused.reason});
  }
  // A class handed over as one folder zipped: its sub-folders are the children.
  const std::string_view common = zip.entries.empty() ? "" : TopFolder(zip.entries[0].name);
  // One file at the top is enough to make this false, since its top folder is "".
  const bool wrapped = !common.empty() && std::all_of(zip.entries.begin(), zip.entries.end(),
                                                      [&](const archive::ZipEntry& entry) {
                                                        return TopFolder(entry.name) == common;
                                                      });
  // The extra 1 is the slash: for class/ken/a.txt, 5 + 1 characters go, ken/a.txt is left and the
  // child is "ken".
  const std::size_t strip = wrapped ? common.size() + 1 : 0;
  for (const archive::ZipEntry& entry : zip.entries) {
    const fs::path shown = inZip(entry.name);
    // Tested on the size the ZIP lists, before anything is unpacked.
    if (entry.size > platform::kLongestFile) {
      listing.unreadable.push_back({shown, std::string(files::kTooLargeReason)});
      continue;
    }
    // A year of 0 without a Unix time means no date. The stored 0 is then marked DateSource::None,
    // which tells it from a real time.
    const bool dated = entry.time.year != 0 || entry.time.unixTime;
    listing.files.push_back(
        {{shown, "", dated ? TimeOf(entry.time) : 0, dated ? DateSource::Zip : DateSource::None},
         std::string(TopFolder(std::string_view(entry.name).substr(strip))),
         Utf8Path(path),
         [bytes, entry, inflate]() -> InputBytes {
           // Runs after the listing made here is gone, so the lambda keeps its own entry and
           // inflate and a share of the ZIP's bytes.
           auto read = archive::ReadZipEntry(*bytes, entry, inflate);
           if (auto* refused = std::get_if<archive::ZipRefusal>(&read)) {
             return NotRead{refused->reason};
           }
           return std::get<std::string>(std::move(read));
         }});
  }
}

// The order of the tests matters: the ZIP test must come before that for any regular file, and the
// test for mere existence comes last, to tell a device or socket from a path that isn't there.
InputListing ListInputs(const std::vector<fs::path>& arguments, const fs::path& skip,
                        const archive::Inflate& inflate) {
  InputListing listing;
  for (const fs::path& argument : arguments) {
    std::error_code failed;
    if (fs::is_directory(argument, failed)) {
      AddFolder(argument, skip, listing);
    } else if (fs::is_regular_file(argument, failed) && HasZipName(argument)) {
      platform::FileBytes zip = platform::ReadRegularFile(argument, kLongestZip);
      if (auto* bytes = std::get_if<std::string>(&zip)) {
        AddZip(argument, std::make_shared<const std::string>(std::move(*bytes)), inflate, listing);
      } else {
        listing.unreadable.push_back(
            {argument, platform::UnreadReason(std::get<platform::Unread>(zip), kZipTooLarge)});
      }
    } else if (fs::is_regular_file(argument, failed)) {
      listing.files.push_back({{argument, "", ModificationTime(argument), DateSource::File},
                               "",
                               Utf8Path(argument),
                               [argument] {
                                 return Loaded(
                                     platform::ReadRegularFile(argument, platform::kLongestFile));
                               }});
    } else if (fs::exists(argument, failed)) {
      listing.unreadable.push_back({argument, "ふつうのファイルではありません"});
    } else {
      listing.unreadable.push_back({argument, "見つかりません"});
    }
  }
  return listing;
}

// Gives the day in the machine's local time zone. A date of 0 gets no special treatment and reads
// 1970-01-01 in Japan.
std::string DateText(std::time_t date) {
  std::tm local{};
  // localtime_r fills this call's own tm, where localtime would share one between threads.
  localtime_r(&date, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace report
