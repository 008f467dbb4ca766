#include "frontends/web/wasm/web_disk.h"

#include "frontends/web/wasm/last_saved_manuscript.h"
#include "frontends/web/wasm/page_bridge.h"

namespace platform::web {

namespace {

DriveMap WebDrives() {
  DriveMap drives;
  drives.directories['A'] = kDriveAFolder;
  return drives;
}

}  // namespace

WebDisk::WebDisk() : HostDisk(WebDrives()) {}

int WebDisk::WriteFile(std::string_view name, std::string_view bytes, WriteMode mode) {
  // The browser's file system has no hard links, which the host disk's new files go through.
  // Nothing else writes to it while this runs (the page has one thread), so a file that is not
  // there now is still new when it is put in place.
  if (mode == WriteMode::kCreateNew) {
    std::string old;
    if (ReadFile(name, old) == kDiskOk) return kFileExists;
  }
  const int code = HostDisk::WriteFile(name, bytes, WriteMode::kReplace);
  if (code != kDiskOk) return code;
  if (dondon_sync_drives() != 0) return kDiskFull;
  NoteLastSaved(name);
  return kDiskOk;
}

}  // namespace platform::web
