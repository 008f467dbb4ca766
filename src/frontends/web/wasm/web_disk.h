// Drive A: of the page: the host disk over the browser's file system, whose folder /drives/A is
// kept in the browser's persistent storage (IndexedDB). A write returns only once the storage
// holds it, so that a save that returned survives a reload or a crash of the tab.
#pragma once

#include "frontends/host/host_disk.h"

namespace platform::web {

inline constexpr char kDriveAFolder[] = "/drives/A";

class WebDisk : public HostDisk {
 public:
  WebDisk();
  // kDiskFull when the persistent storage refused the file (full, or denied to the page).
  int WriteFile(std::string_view name, std::string_view bytes, WriteMode mode) override;
};

}  // namespace platform::web
