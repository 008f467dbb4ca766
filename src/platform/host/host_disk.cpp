#include "platform/host/host_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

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

// One entry of a host directory, as the system sees it.
struct HostEntry {
  std::string hostName;  // empty for "." and ".."
  DirectoryEntry shown;
  std::optional<std::string> sjisName;  // the host name in Shift-JIS, when it has that form
};

std::uint8_t AttributeOf(const std::string& path, const std::string& hostName,
                         const struct stat& status) {
  std::uint8_t attribute = S_ISDIR(status.st_mode) ? kDirectory : kArchive;
  if ((status.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) attribute |= kReadOnly;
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

// Lists a host directory in the host's order; in a subdirectory "." and ".." come first. A
// drive's directory that is gone is a missing disk, a subdirectory that is gone a missing path.
int ListDirectory(const std::string& directory, bool isRoot, std::vector<HostEntry>& entries) {
  entries.clear();
  DIR* stream = opendir(directory.c_str());
  if (stream == nullptr) {
    if (errno != ENOENT && errno != ENOTDIR) return CodeOf(errno);
    return isRoot ? kDiskNotReady : kPathNotFound;
  }
  if (!isRoot) {
    entries.push_back({"", {".", kDirectory}, "."});
    entries.push_back({"", {"..", kDirectory}, ".."});
  }
  std::vector<HostEntry> found;
  while (const dirent* item = readdir(stream)) {
    const std::string hostName = item->d_name;
    if (hostName == "." || hostName == "..") continue;
    const std::string path = directory + "/" + hostName;
    struct stat status;
    if (stat(path.c_str(), &status) != 0) continue;
    if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) continue;
    found.push_back(
        {hostName, {"", AttributeOf(path, hostName, status)}, sjis::FromUtf8(hostName)});
  }
  closedir(stream);
  AssignShownNames(found);
  for (auto& entry : found) {
    if (!entry.shown.name.empty()) entries.push_back(std::move(entry));
  }
  return kDiskOk;
}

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

// A name taken apart: the host directory it lies in and its last component.
struct Location {
  std::string directory;
  bool isRoot = true;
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

class Resolver {
 public:
  explicit Resolver(const DriveMap& drives) : drives_(drives) {}

  int Resolve(std::string_view name, Location& location) const {
    char letter = 'A';
    if (name.size() >= 2 && name[1] == ':') {
      letter = name[0];
      name.remove_prefix(2);
    }
    const std::filesystem::path* root = drives_.Find(letter);
    struct stat status;
    if (root == nullptr || stat(root->c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
      return kDiskNotReady;
    }
    std::vector<std::string> components = SplitComponents(name);
    location.leaf = components.back();
    components.pop_back();
    // ".." and "." are taken by name, so no path can climb above the drive's directory.
    std::vector<std::string> hostDirectories;
    std::vector<HostEntry> entries;
    for (const auto& component : components) {
      if (component.empty() || component == ".") continue;
      if (component == "..") {
        if (!hostDirectories.empty()) hostDirectories.pop_back();
        continue;
      }
      const std::string here = Join(root->string(), hostDirectories);
      if (const int code = ListDirectory(here, hostDirectories.empty(), entries); code != kDiskOk) {
        return code;
      }
      const HostEntry* entry = FindEntry(entries, component);
      if (entry == nullptr || (entry->shown.attribute & kDirectory) == 0) return kPathNotFound;
      hostDirectories.push_back(entry->hostName);
    }
    location.directory = Join(root->string(), hostDirectories);
    location.isRoot = hostDirectories.empty();
    return kDiskOk;
  }

  static std::string Join(std::string path, const std::vector<std::string>& names) {
    for (const auto& name : names) path += "/" + name;
    return path;
  }

 private:
  const DriveMap& drives_;
};

// The existing entry a location names, when there is one.
int LookUp(const Location& location, std::optional<HostEntry>& found) {
  std::vector<HostEntry> entries;
  const int code = ListDirectory(location.directory, location.isRoot, entries);
  if (code != kDiskOk) return code;
  const HostEntry* entry = FindEntry(entries, location.leaf);
  if (entry != nullptr) found = *entry;
  return kDiskOk;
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

void SyncDirectory(const std::string& directory) {
  const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Creates a new hidden file in `directory` for the contents to come: its descriptor, with its
// name in `temporary`; a negative descriptor with the disk's code in `code` when none could be
// made.
int OpenTemporary(const std::string& directory, unsigned& serial, std::string& temporary,
                  int& code) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = directory + "/.dondon-" + std::to_string(getpid()) + "-" +
                std::to_string(++serial) + ".tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) return descriptor;
    if (errno != EEXIST) {
      code = CodeOf(errno);
      return -1;
    }
  }
  code = kDiskNotReady;
  return -1;
}

// The new contents go to a hidden file beside `target`, reach the disk, and only then take the
// target's place, so the old file stays whole until the new one is complete. A replaced file
// hands on its `permissions`.
int WriteInPlaceOf(const std::string& target, std::string_view bytes,
                   std::optional<mode_t> permissions, WriteMode mode, unsigned& serial) {
  const std::string directory = target.substr(0, target.rfind('/'));
  std::string temporary;
  int code = kDiskOk;
  const int descriptor = OpenTemporary(directory, serial, temporary, code);
  if (descriptor < 0) return code;
  code = WriteAll(descriptor, bytes);
  if (code == kDiskOk && permissions && fchmod(descriptor, *permissions) != 0) {
    code = CodeOf(errno);
  }
  if (code == kDiskOk && fsync(descriptor) != 0) code = CodeOf(errno);
  if (close(descriptor) != 0 && code == kDiskOk) code = CodeOf(errno);
  if (code == kDiskOk) {
    if (mode == WriteMode::kCreateNew) {
      // link() never replaces: a file that appeared meanwhile is kept.
      if (link(temporary.c_str(), target.c_str()) != 0) code = CodeOf(errno);
      unlink(temporary.c_str());
    } else if (rename(temporary.c_str(), target.c_str()) != 0) {
      code = CodeOf(errno);
    }
  }
  if (code != kDiskOk) {
    unlink(temporary.c_str());
    return code;
  }
  SyncDirectory(directory);
  return kDiskOk;
}

}  // namespace

int HostDisk::ReadFile(std::string_view name, std::string& bytes) {
  bytes.clear();
  Location location;
  if (const int code = Resolver(drives_).Resolve(name, location); code != kDiskOk) return code;
  std::optional<HostEntry> entry;
  if (const int code = LookUp(location, entry); code != kDiskOk) return code;
  if (!entry || (entry->shown.attribute & kDirectory) != 0) return kFileNotFound;
  const std::string path = location.directory + "/" + entry->hostName;
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? kFileNotFound : CodeOf(errno);
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return kFileNotFound;
  }
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[1 << 16];
  int code = kDiskOk;
  for (;;) {
    const ssize_t got = read(descriptor, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      code = kDiskNotReady;
      break;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  close(descriptor);
  if (code != kDiskOk) bytes.clear();
  return code;
}

int HostDisk::WriteFile(std::string_view name, std::string_view bytes, WriteMode mode) {
  Location location;
  if (const int code = Resolver(drives_).Resolve(name, location); code != kDiskOk) return code;
  std::optional<HostEntry> entry;
  if (const int code = LookUp(location, entry); code != kDiskOk) return code;
  std::string hostName;
  std::optional<mode_t> permissions;
  if (entry) {
    if (mode == WriteMode::kCreateNew) return kFileExists;
    if ((entry->shown.attribute & (kDirectory | kReadOnly)) != 0) return kWriteProtected;
    hostName = entry->hostName;
    struct stat status;
    if (stat((location.directory + "/" + hostName).c_str(), &status) == 0) {
      permissions = status.st_mode & 07777;
    }
  } else {
    const auto newName = NewHostName(location.leaf);
    if (!newName) return kBadFileName;
    hostName = *newName;
  }
  // A file reached through a symbolic link is saved where the link points, and the link stays.
  std::string target = location.directory + "/" + hostName;
  if (char* real = realpath(target.c_str(), nullptr)) {
    target = real;
    free(real);
  }
  return WriteInPlaceOf(target, bytes, permissions, mode, temporarySerial_);
}

int HostDisk::FindFirst(std::string_view pattern, SearchRecord& record) {
  record = SearchRecord{};
  Location location;
  if (const int code = Resolver(drives_).Resolve(pattern, location); code != kDiskOk) return code;
  std::vector<HostEntry> entries;
  if (const int code = ListDirectory(location.directory, location.isRoot, entries);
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
