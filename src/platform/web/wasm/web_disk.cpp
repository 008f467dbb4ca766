/*
 * Gives the program one drive, A, on a folder, and syncs the drives after each successful
 * WriteFile.
 */
#include "platform/web/wasm/web_disk.h"

#include "platform/web/wasm/page_bridge.h"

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
  const int code = HostDisk::WriteFile(name, bytes, mode);
  // A failed write keeps its own code and skips the sync.
  if (code != kDiskOk) return code;
  return dondon_sync_drives() == 0 ? kDiskOk : kDiskFull;
}

}  // namespace platform::web
