// The disk on the host's file system: each drive letter is a host directory.
//
// Host names are UTF-8; the system sees their Shift-JIS form. A name that is a valid 8.3 name in
// Shift-JIS is shown upper-cased; any other (too long, a character with no Shift-JIS form, a
// character a short name may not hold, or the same name as another but for letter case) is
// shown as a stable short alias, and every shown name opens its file again. A symbolic link is
// listed and followed only where it stays beneath its drive's directory.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "frontends/host/drive_map.h"
#include "frontends/host/open_beneath.h"
#include "platform/disk.h"

namespace platform {

// The host calls that some file systems lack (FAT has no hard links and no permissions, and a
// FUSE mount may refuse renameat2's flags); tests put failing ones in.
struct HostFileCalls {
  int (*renameNoReplace)(int, const char*, int, const char*) = [](int from, const char* old, int to,
                                                                  const char* name) {
#ifdef RENAME_NOREPLACE
    return renameat2(from, old, to, name, RENAME_NOREPLACE);
#else
    // Emscripten's file system has no such flag: the host disk falls back to a link.
    (void)from, (void)old, (void)to, (void)name;
    errno = EINVAL;
    return -1;
#endif
  };
  int (*link)(int, const char*, int, const char*) = [](int from, const char* old, int to,
                                                       const char* name) {
    return linkat(from, old, to, name, 0);
  };
  int (*changeMode)(int, mode_t) = fchmod;
};

class HostDisk : public Disk {
 public:
  // Every path is opened beneath its drive's directory as `resolution` does it.
  explicit HostDisk(DriveMap drives, Resolution resolution = AvailableResolution(),
                    HostFileCalls calls = {})
      : drives_(std::move(drives)), resolution_(resolution), calls_(calls) {}

  int ReadFile(std::string_view name, std::string& bytes) override;
  int WriteFile(std::string_view name, std::string_view bytes, WriteMode mode) override;
  int FindFirst(std::string_view pattern, SearchRecord& record) override;
  int FindNext(SearchRecord& record) override { return TakeNextMatch(record); }
  int StampOf(std::string_view name, FileStamp& stamp) override;
  int FindByIdentity(std::string_view name, const FileIdentity& identity,
                     std::string& found) override;

  // Files this disk makes new get `mode` from their creation on (0600: the user's alone, for
  // a copy of a child's text in a folder others can read) instead of what the umask leaves.
  void MakeNewFilesAs(mode_t mode) { newFileMode_ = mode; }
  // Where the file `name` really lies on the host, for telling the user; nullopt when there is
  // no such file.
  std::optional<std::filesystem::path> HostPathOf(std::string_view name);

 private:
  DriveMap drives_;
  Resolution resolution_;
  HostFileCalls calls_;
  unsigned temporarySerial_ = 0;
  std::optional<mode_t> newFileMode_;
};

}  // namespace platform
