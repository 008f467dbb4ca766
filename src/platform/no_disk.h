// A disk with no drive ready: every operation fails with kDiskNotReady.
#pragma once

#include "platform/disk.h"

namespace platform {

class NoDisk : public Disk {
 public:
  int ReadFile(std::string_view, std::string&) override { return kDiskNotReady; }
  int WriteFile(std::string_view, std::string_view, WriteMode) override { return kDiskNotReady; }
  int FindFirst(std::string_view, SearchRecord&) override { return kDiskNotReady; }
  int FindNext(SearchRecord&) override { return kDiskNotReady; }
};

}  // namespace platform
