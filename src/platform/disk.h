// The disk port: drives by letter, whole files read and written, the directory search, and
// every failure told as the system's error code.
//
// Names are Shift-JIS: "a:\SUB\SAKU.TXT", "a:SAKU.TXT" or, without a drive, relative to the
// root of drive A. "\" separates directories; "." and ".." work as usual, and ".." at a drive's
// root stays there. Letters A to Z match without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Error codes, as the run-time error handler receives them. 0 is success.
inline constexpr int kDiskOk = 0;
inline constexpr int kFileNotFound = 53;  // no such file; the search found no (further) match
inline constexpr int kFileExists = 58;    // a file that must be new exists already
inline constexpr int kDiskFull = 61;
inline constexpr int kBadFileName = 64;     // a name the disk refuses
inline constexpr int kWriteProtected = 70;  // write-protected, read-only or no permission
inline constexpr int kDiskNotReady = 71;    // no disk: an unmapped drive or a missing directory
inline constexpr int kPathNotFound = 76;    // a directory named in the path does not exist
inline constexpr int kOutOfMemory = 7;      // a file larger than kLongestFile, left unread

// No file longer than this is read: far more than the longest composition, far less than what
// would exhaust the memory of a school's computer.
inline constexpr std::size_t kLongestFile = std::size_t{16} << 20;

// Attribute bits of a directory entry.
inline constexpr std::uint8_t kReadOnly = 1;
inline constexpr std::uint8_t kHidden = 2;
inline constexpr std::uint8_t kSystem = 4;
inline constexpr std::uint8_t kVolumeLabel = 8;
inline constexpr std::uint8_t kDirectory = 16;
inline constexpr std::uint8_t kArchive = 32;

struct DirectoryEntry {
  std::string name;  // the 8.3 name as the disk shows it (upper-case letters, or a short alias)
  std::uint8_t attribute = 0;
};

// The state of one directory search: the entry found last and the ones still to come.
struct SearchRecord {
  DirectoryEntry found;
  std::vector<DirectoryEntry> pending;
  std::size_t next = 0;
};

// Which file an entry is, whatever name it shows (the host's device and file number; a save
// that replaces a file whole makes a new one), and when its contents last changed.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;  // 0 for none: the identity of no file
  bool operator==(const FileIdentity&) const = default;
};
struct FileStamp {
  FileIdentity identity;
  std::int64_t modified = 0;  // nanoseconds since 1970, as fine as the disk keeps them
  bool operator==(const FileStamp&) const = default;
};

enum class WriteMode {
  kReplace,    // create the file, or replace the old one whole
  kCreateNew,  // create the file; fails with kFileExists when it exists
};

class Disk {
 public:
  virtual ~Disk() = default;

  // The whole file; one longer than kLongestFile is refused with kOutOfMemory, unread.
  virtual int ReadFile(std::string_view name, std::string& bytes) = 0;

  // Writes `bytes` as the file's whole contents, atomically: after a failure, or a crash at any
  // moment, the file holds either its old contents or the new ones. A replaced file keeps its
  // permissions. A read-only file is refused with kWriteProtected.
  virtual int WriteFile(std::string_view name, std::string_view bytes, WriteMode mode) = 0;

  // Every entry of the pattern's directory whose name matches the pattern's last part (wildcards
  // "*" and "?" on 8.3 names), in the directory's own order; in a subdirectory "." and ".."
  // first. On success `record.found` holds the first match. A pattern without a match gives
  // kFileNotFound, one whose directory does not exist kPathNotFound.
  virtual int FindFirst(std::string_view pattern, SearchRecord& record) = 0;

  // The next match into `record.found`; kFileNotFound when there is none.
  virtual int FindNext(SearchRecord& record) = 0;

  // The stamp of the file `name` opens; kFileNotFound for a directory or no entry.
  virtual int StampOf(std::string_view name, FileStamp& stamp) = 0;

  // The name under which the file of `identity` shows now in the directory of `name`: `name`
  // itself while it opens that file, else `name` with its last part replaced by the entry's
  // shown name (a short alias shifts when a real file of its name appears). kFileNotFound when
  // no file of that directory has the identity.
  virtual int FindByIdentity(std::string_view name, const FileIdentity& identity,
                             std::string& found) = 0;
};

// Moves the next pending entry of a search into `record.found`.
inline int TakeNextMatch(SearchRecord& record) {
  if (record.next >= record.pending.size()) return kFileNotFound;
  record.found = record.pending[record.next++];
  return kDiskOk;
}

}  // namespace platform
