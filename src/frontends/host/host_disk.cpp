#include "frontends/host/host_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frontends/host/open_beneath.h"
#include "platform/dos_names.h"
#include "platform/input_method_text.h"
#include "sjis/sjis.h"

namespace platform {
namespace {

constexpr std::size_t kLongestHostName = 255;
constexpr int kAliasSerials = 9;

int CodeOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return kWriteProtected;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kBadFileName;
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EEXIST:
      return kFileExists;
    default:
      return kDiskNotReady;
  }
}

// A host descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int get() const { return descriptor_; }
  bool ok() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

// A host path beneath a drive's directory: "" for the directory itself.
std::string Join(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + "/" + name;
}

// One entry of a host directory, as the system sees it.
struct HostEntry {
  std::string hostName;  // empty for "." and ".."
  DirectoryEntry shown;
  std::optional<std::string> sjisName;  // the host name in Shift-JIS, when it has that form
  FileStamp stamp;                      // of what the entry leads to
};

FileStamp StampFrom(const struct stat& status) {
  return {
      {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)},
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::uint8_t AttributeOf(int directory, const std::string& hostName, const struct stat& status) {
  std::uint8_t attribute = S_ISDIR(status.st_mode) ? kDirectory : kArchive;
  if ((status.st_mode & 0222) == 0 || faccessat(directory, hostName.c_str(), W_OK, 0) != 0) {
    attribute |= kReadOnly;
  }
  if (hostName.front() == '.') attribute |= kHidden;
  return attribute;
}

// The characters of a host name that have a Shift-JIS form, taken as text from the input
// method is: each UTF-8 character converted, the others left out.
std::string UsableCharacters(const std::string& hostName) {
  return ToCommittedText(hostName).bytes;
}

// Gives every entry its shown name: its own upper-cased name where that is a short name no other
// entry has taken, otherwise an alias. Entries are taken in the order of their host names, so
// that the same directory always gives the same names.
void AssignShownNames(std::vector<HostEntry>& entries) {
  std::vector<HostEntry*> byName;
  for (auto& entry : entries) byName.push_back(&entry);
  std::sort(byName.begin(), byName.end(),
            [](const HostEntry* a, const HostEntry* b) { return a->hostName < b->hostName; });
  std::set<std::string> taken;
  std::vector<HostEntry*> needAlias;
  for (HostEntry* entry : byName) {
    const std::string upper = entry->sjisName ? UpperCaseName(*entry->sjisName) : std::string();
    if (entry->sjisName && IsShortName(upper) && taken.insert(upper).second) {
      entry->shown.name = upper;
    } else {
      needAlias.push_back(entry);
    }
  }
  for (HostEntry* entry : needAlias) {
    const std::string usable = UsableCharacters(entry->hostName);
    for (int serial = 1; serial <= kAliasSerials && entry->shown.name.empty(); ++serial) {
      std::string alias = ShortAlias(usable, entry->hostName, serial);
      if (taken.insert(alias).second) entry->shown.name = std::move(alias);
    }
  }
}

constexpr std::string_view kTemporaryPrefix = ".dondon-";
constexpr std::string_view kTemporarySuffix = ".tmp";
// No save takes this long: a temporary file this old is left over, whoever made it.
constexpr std::time_t kOldestLiveTemporary = 10 * 60;

// The process id in one of this program's temporary names (".dondon-PID-N.tmp"), if it is one.
std::optional<pid_t> TemporaryOwner(std::string_view hostName) {
  if (!hostName.starts_with(kTemporaryPrefix) || !hostName.ends_with(kTemporarySuffix)) {
    return std::nullopt;
  }
  hostName.remove_prefix(kTemporaryPrefix.size());
  hostName.remove_suffix(kTemporarySuffix.size());
  const std::size_t dash = hostName.find('-');
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.size() < 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (dash == std::string_view::npos || !digits(hostName.substr(0, dash)) ||
      !digits(hostName.substr(dash + 1))) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(std::string(hostName.substr(0, dash))));
}

// A temporary file of a save that was killed: its process is gone, or it is older than any
// save takes.
bool IsStaleTemporary(const std::string& hostName, const struct stat& status) {
  const auto owner = TemporaryOwner(hostName);
  if (!owner || !S_ISREG(status.st_mode) || *owner == getpid()) return false;
  const bool ownerGone = kill(*owner, 0) != 0 && errno == ESRCH;
  return ownerGone || std::time(nullptr) - status.st_mtime > kOldestLiveTemporary;
}

// One drive during one operation: its directory held open, so that every path is taken
// beneath it.
struct Drive {
  Descriptor root;
  Resolution resolution = Resolution::kKernel;

  int Open(const std::string& relative, int flags, mode_t mode = 0) const {
    return OpenBeneath(root.get(), relative, flags, resolution, mode);
  }

  // The status of an entry of an open directory; a symbolic link stands for what it points to,
  // and one that leads outside the drive (or anywhere, where links are not followed) for
  // nothing: false.
  bool StatusOf(int directory, const std::string& relative, const std::string& hostName,
                struct stat& status) const {
    if (fstatat(directory, hostName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (!S_ISLNK(status.st_mode)) return true;
    const Descriptor target(Open(Join(relative, hostName), O_PATH));
    return target.ok() && fstat(target.get(), &status) == 0;
  }

  // Lists a host directory in the host's order; in a subdirectory "." and ".." come first. A
  // drive's directory that is gone is a missing disk, a subdirectory that is gone a missing
  // path. Temporary files of saves that were killed go on the way.
  int List(const std::string& relative, std::vector<HostEntry>& entries) const {
    const bool isRoot = relative.empty();
    entries.clear();
    const int descriptor = Open(relative, O_RDONLY | O_DIRECTORY);
    DIR* stream = descriptor < 0 ? nullptr : fdopendir(descriptor);
    if (stream == nullptr) {
      const int error = errno;
      if (descriptor >= 0) close(descriptor);
      // A directory there but not readable is a disk that cannot be read, not an empty one.
      if (error == EACCES || error == EPERM) return kDiskNotReady;
      if (error != ENOENT && error != ENOTDIR && error != ELOOP && error != EXDEV) {
        return CodeOf(error);
      }
      return isRoot ? kDiskNotReady : kPathNotFound;
    }
    if (!isRoot) {
      entries.push_back({"", {".", kDirectory}, ".", {}});
      entries.push_back({"", {"..", kDirectory}, "..", {}});
    }
    std::vector<HostEntry> found;
    while (const dirent* item = readdir(stream)) {
      const std::string hostName = item->d_name;
      if (hostName == "." || hostName == "..") continue;
      struct stat status;
      if (!StatusOf(descriptor, relative, hostName, status)) continue;
      if (IsStaleTemporary(hostName, status)) {  // left by a save that was killed
        unlinkat(descriptor, hostName.c_str(), 0);
        continue;
      }
      if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) continue;
      found.push_back({hostName,
                       {"", AttributeOf(descriptor, hostName, status)},
                       sjis::FromUtf8(hostName),
                       StampFrom(status)});
    }
    closedir(stream);
    AssignShownNames(found);
    for (auto& entry : found) {
      if (!entry.shown.name.empty()) entries.push_back(std::move(entry));
    }
    return kDiskOk;
  }
};

// The entry a name component stands for: its shown name, or its own name in Shift-JIS, in
// either letter case.
const HostEntry* FindEntry(const std::vector<HostEntry>& entries, std::string_view component) {
  for (const auto& entry : entries) {
    if (!entry.hostName.empty() && SameName(entry.shown.name, component)) return &entry;
  }
  for (const auto& entry : entries) {
    if (!entry.hostName.empty() && entry.sjisName && SameName(*entry.sjisName, component)) {
      return &entry;
    }
  }
  return nullptr;
}

// A name taken apart: its drive, the host directory it lies in and its last component.
struct Location {
  Drive drive;
  std::string directory;  // beneath the drive's directory
  std::string leaf;
};

std::vector<std::string> SplitComponents(std::string_view path) {
  std::vector<std::string> components(1);
  for (std::size_t i = 0; i < path.size(); i = sjis::NextChar(path, i)) {
    const std::string_view character = sjis::CharAt(path, i);
    if (character == "\\") {
      components.emplace_back();
    } else {
      components.back() += character;
    }
  }
  return components;
}

int Resolve(const DriveMap& drives, Resolution resolution, std::string_view name,
            Location& location) {
  char letter = 'A';
  if (name.size() >= 2 && name[1] == ':') {
    letter = name[0];
    name.remove_prefix(2);
  }
  const std::filesystem::path* root = drives.Find(letter);
  if (root == nullptr) return kDiskNotReady;
  location.drive.root = Descriptor(open(root->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  location.drive.resolution = resolution;
  if (!location.drive.root.ok()) return kDiskNotReady;
  std::vector<std::string> components = SplitComponents(name);
  location.leaf = components.back();
  components.pop_back();
  // ".." and "." are taken by name, so no path can climb above the drive's directory.
  std::vector<std::string> hostDirectories;
  std::vector<HostEntry> entries;
  const auto joined = [&hostDirectories] {
    std::string relative;
    for (const auto& directory : hostDirectories) relative = Join(relative, directory);
    return relative;
  };
  for (const auto& component : components) {
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      if (!hostDirectories.empty()) hostDirectories.pop_back();
      continue;
    }
    if (const int code = location.drive.List(joined(), entries); code != kDiskOk) return code;
    const HostEntry* entry = FindEntry(entries, component);
    if (entry == nullptr || (entry->shown.attribute & kDirectory) == 0) return kPathNotFound;
    hostDirectories.push_back(entry->hostName);
  }
  location.directory = joined();
  return kDiskOk;
}

// The existing entry a location names, when there is one.
int LookUp(const Location& location, std::optional<HostEntry>& found) {
  std::vector<HostEntry> entries;
  const int code = location.drive.List(location.directory, entries);
  if (code != kDiskOk) return code;
  const HostEntry* entry = FindEntry(entries, location.leaf);
  if (entry != nullptr) found = *entry;
  return kDiskOk;
}

// The file a name opens, and where it lies; kFileNotFound for a directory or no entry.
int LocateFile(const DriveMap& drives, Resolution resolution, std::string_view name,
               Location& location, HostEntry& file) {
  if (const int code = Resolve(drives, resolution, name, location); code != kDiskOk) return code;
  std::optional<HostEntry> entry;
  if (const int code = LookUp(location, entry); code != kDiskOk) return code;
  if (!entry || (entry->shown.attribute & kDirectory) != 0) return kFileNotFound;
  file = std::move(*entry);
  return kDiskOk;
}

// Every entry of the directory a name lies in, and where that is.
int ListDirectoryOf(const DriveMap& drives, Resolution resolution, std::string_view name,
                    Location& location, std::vector<HostEntry>& entries) {
  if (const int code = Resolve(drives, resolution, name, location); code != kDiskOk) return code;
  return location.drive.List(location.directory, entries);
}

int WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return CodeOf(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return kDiskOk;
}

// The host name a new file of Shift-JIS name `leaf` gets, when the name is acceptable.
std::optional<std::string> NewHostName(const std::string& leaf) {
  if (!IsValidFileName(leaf)) return std::nullopt;
  std::string hostName = sjis::ToUtf8(leaf);
  if (hostName.size() > kLongestHostName || sjis::FromUtf8(hostName) != leaf) return std::nullopt;
  return hostName;
}

// The host path a descriptor stands for, as the kernel names it.
std::optional<std::string> PathOf(int descriptor) {
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return std::nullopt;
  return std::string(path, static_cast<std::size_t>(length));
}

// Where a file reached through a symbolic link that stays on the drive really lies: the
// directory beneath the drive's and the file's own name in it.
std::optional<std::pair<std::string, std::string>> LinkTarget(const Location& location,
                                                              const std::string& hostName) {
  const Descriptor target(location.drive.Open(Join(location.directory, hostName), O_PATH));
  if (!target.ok()) return std::nullopt;
  const auto rootPath = PathOf(location.drive.root.get());
  const auto targetPath = PathOf(target.get());
  if (!rootPath || !targetPath) return std::nullopt;
  const std::string prefix = *rootPath == "/" ? "/" : *rootPath + "/";
  if (!targetPath->starts_with(prefix)) return std::nullopt;
  const std::string relative = targetPath->substr(prefix.size());
  const std::size_t cut = relative.rfind('/');
  if (cut == std::string::npos) return std::make_pair(std::string(), relative);
  return std::make_pair(relative.substr(0, cut), relative.substr(cut + 1));
}

// Creates a new hidden file in the open `directory` for the contents to come: its descriptor,
// with its name in `temporary`; a negative descriptor with the disk's code in `code` when none
// could be made.
int OpenTemporary(int directory, mode_t creation, unsigned& serial, std::string& temporary,
                  int& code) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
                std::to_string(++serial) + std::string(kTemporarySuffix);
    const int descriptor = openat(directory, temporary.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creation);
    if (descriptor >= 0) return descriptor;
    if (errno != EEXIST) {
      code = CodeOf(errno);
      return -1;
    }
  }
  code = kDiskNotReady;
  return -1;
}

bool Lacks(int error) { return error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP; }

// Gives the finished hidden file `temporary` the name `target`, which must be new: renameat2's
// no-replace where the file system has it, else a hard link, else (FAT has neither) the target
// created empty with O_EXCL and then replaced. A file that appeared meanwhile is kept.
int TakeNewName(int directory, const std::string& temporary, const std::string& target,
                const HostFileCalls& calls) {
  if (calls.renameNoReplace(directory, temporary.c_str(), directory, target.c_str()) == 0) {
    return kDiskOk;
  }
  if (errno != EINVAL && !Lacks(errno)) return CodeOf(errno);
  if (calls.link(directory, temporary.c_str(), directory, target.c_str()) == 0) {
    unlinkat(directory, temporary.c_str(), 0);
    return kDiskOk;
  }
  if (errno != EPERM && errno != EMLINK && !Lacks(errno)) return CodeOf(errno);
  const int reserved =
      openat(directory, target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (reserved < 0) return CodeOf(errno);
  close(reserved);
  if (renameat(directory, temporary.c_str(), directory, target.c_str()) != 0) {
    const int code = CodeOf(errno);
    unlinkat(directory, target.c_str(), 0);
    return code;
  }
  return kDiskOk;
}

// The new contents go to a hidden file beside `target` in the open `directory`, reach the disk,
// and only then take the target's place, so the old file stays whole until the new one is
// complete. A replaced file hands on its `permissions` where the file system keeps any; a new
// one has them from its creation.
int WriteInPlaceOf(int directory, const std::string& target, std::string_view bytes,
                   std::optional<mode_t> permissions, WriteMode mode, const HostFileCalls& calls,
                   unsigned& serial) {
  std::string temporary;
  int code = kDiskOk;
  const int descriptor =
      OpenTemporary(directory, permissions.value_or(0666), serial, temporary, code);
  if (descriptor < 0) return code;
  code = WriteAll(descriptor, bytes);
  if (code == kDiskOk && permissions && calls.changeMode(descriptor, *permissions) != 0 &&
      errno != EPERM && !Lacks(errno)) {
    code = CodeOf(errno);
  }
  if (code == kDiskOk && fsync(descriptor) != 0 && errno != EINVAL && !Lacks(errno)) {
    code = CodeOf(errno);
  }
  if (close(descriptor) != 0 && code == kDiskOk) code = CodeOf(errno);
  if (code == kDiskOk) {
    if (mode == WriteMode::kCreateNew) {
      code = TakeNewName(directory, temporary, target, calls);
    } else if (renameat(directory, temporary.c_str(), directory, target.c_str()) != 0) {
      code = CodeOf(errno);
    }
  }
  if (code != kDiskOk) {
    unlinkat(directory, temporary.c_str(), 0);
    return code;
  }
  fsync(directory);
  return kDiskOk;
}

}  // namespace

int HostDisk::ReadFile(std::string_view name, std::string& bytes) {
  bytes.clear();
  Location location;
  HostEntry entry;
  if (const int code = LocateFile(drives_, resolution_, name, location, entry); code != kDiskOk) {
    return code;
  }
  // Non-blocking, so that a FIFO put in the file's place after the listing cannot hang the
  // opening; it is then no regular file, and not read.
  const Descriptor file(
      location.drive.Open(Join(location.directory, entry.hostName), O_RDONLY | O_NONBLOCK));
  if (!file.ok())
    return errno == ENOENT || errno == ELOOP || errno == EXDEV ? kFileNotFound : CodeOf(errno);
  struct stat status;
  if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return kFileNotFound;
  if (static_cast<std::uintmax_t>(status.st_size) > kLongestFile) return kOutOfMemory;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = read(file.get(), chunk, sizeof chunk);
    if (got == 0) return kDiskOk;
    if (got < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return kDiskNotReady;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.size() > kLongestFile) {  // it grew while it was read
      bytes.clear();
      return kOutOfMemory;
    }
  }
}

int HostDisk::WriteFile(std::string_view name, std::string_view bytes, WriteMode mode) {
  Location location;
  if (const int code = Resolve(drives_, resolution_, name, location); code != kDiskOk) {
    return code;
  }
  // A hidden host file (".bashrc") is none of the child's: its name is a bad one.
  if (location.leaf.starts_with('.')) return kBadFileName;
  std::optional<HostEntry> entry;
  if (const int code = LookUp(location, entry); code != kDiskOk) return code;
  if (entry && (entry->shown.attribute & kHidden) != 0) return kBadFileName;
  std::string directory = location.directory;
  std::string hostName;
  std::optional<mode_t> permissions;
  if (entry) {
    if (mode == WriteMode::kCreateNew) return kFileExists;
    if ((entry->shown.attribute & (kDirectory | kReadOnly)) != 0) return kWriteProtected;
    hostName = entry->hostName;
    const Descriptor parent(location.drive.Open(directory, O_PATH | O_DIRECTORY));
    struct stat status;
    if (parent.ok() && fstatat(parent.get(), hostName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
      // A file reached through a symbolic link is saved where the link points, and the link
      // stays; only a link that stays on the drive is listed, and so reaches here.
      const auto target = LinkTarget(location, hostName);
      if (!target) return kWriteProtected;
      std::tie(directory, hostName) = *target;
    }
    const Descriptor file(location.drive.Open(Join(directory, hostName), O_PATH));
    if (file.ok() && fstat(file.get(), &status) == 0) permissions = status.st_mode & 07777;
  } else {
    const auto newName = NewHostName(location.leaf);
    if (!newName) return kBadFileName;
    hostName = *newName;
    permissions = newFileMode_;
  }
  const Descriptor parent(location.drive.Open(directory, O_RDONLY | O_DIRECTORY));
  if (!parent.ok()) return errno == ENOENT ? kPathNotFound : CodeOf(errno);
  return WriteInPlaceOf(parent.get(), hostName, bytes, permissions, mode, calls_, temporarySerial_);
}

int HostDisk::StampOf(std::string_view name, FileStamp& stamp) {
  Location location;
  HostEntry entry;
  if (const int code = LocateFile(drives_, resolution_, name, location, entry); code != kDiskOk) {
    return code;
  }
  stamp = entry.stamp;
  return kDiskOk;
}

std::optional<std::filesystem::path> HostDisk::HostPathOf(std::string_view name) {
  Location location;
  HostEntry entry;
  if (LocateFile(drives_, resolution_, name, location, entry) != kDiskOk) return std::nullopt;
  const std::filesystem::path* root =
      drives_.Find(name.size() >= 2 && name[1] == ':' ? name[0] : 'A');
  if (root == nullptr) return std::nullopt;
  return (*root / location.directory / entry.hostName).lexically_normal();
}

int HostDisk::FindByIdentity(std::string_view name, const FileIdentity& identity,
                             std::string& found) {
  Location location;
  std::vector<HostEntry> entries;
  if (const int code = ListDirectoryOf(drives_, resolution_, name, location, entries);
      code != kDiskOk) {
    return code;
  }
  const auto isIt = [&identity](const HostEntry& entry) {
    return !entry.hostName.empty() && (entry.shown.attribute & kDirectory) == 0 &&
           entry.stamp.identity == identity;
  };
  // The name first, so that of two names of one file (a link beside it) the one used stays.
  if (const HostEntry* named = FindEntry(entries, location.leaf);
      named != nullptr && isIt(*named)) {
    found = name;
    return kDiskOk;
  }
  const auto entry = std::find_if(entries.begin(), entries.end(), isIt);
  if (entry == entries.end()) return kFileNotFound;
  // The leaf is the end of the name as given: the rest, drive and directories, is kept.
  found = std::string(name.substr(0, name.size() - location.leaf.size())) + entry->shown.name;
  return kDiskOk;
}

int HostDisk::FindFirst(std::string_view pattern, SearchRecord& record) {
  record = SearchRecord{};
  Location location;
  std::vector<HostEntry> entries;
  if (const int code = ListDirectoryOf(drives_, resolution_, pattern, location, entries);
      code != kDiskOk) {
    return code;
  }
  const bool plainName = !HasWildcard(location.leaf);
  for (auto& entry : entries) {
    const bool matches = MatchesPattern(entry.shown.name, location.leaf) ||
                         (plainName && !entry.hostName.empty() && entry.sjisName &&
                          SameName(*entry.sjisName, location.leaf));
    if (matches) record.pending.push_back(std::move(entry.shown));
  }
  return TakeNextMatch(record);
}

}  // namespace platform
