// A disk port without any drive, for benchmarks that never touch a file.
#pragma once

#include <string>
#include <string_view>

#include "platform/disk.h"

// Answers every overridden call with kDiskNotReady and leaves the caller's output arguments as
// they were, so code run against it takes its failure path without reaching a host file.
class NoDrives : public platform::Disk {
 public:
  int ReadFile(std::string_view, std::string&) override { return platform::kDiskNotReady; }
  int WriteFile(std::string_view, std::string_view, platform::WriteMode) override {
    return platform::kDiskNotReady;
  }
  // A search fails at its first step, leaving the record unfilled.
  int FindFirst(std::string_view, platform::SearchRecord&) override {
    return platform::kDiskNotReady;
  }
  int FindNext(platform::SearchRecord&) override { return platform::kDiskNotReady; }
  int StampOf(std::string_view, platform::FileStamp&) override { return platform::kDiskNotReady; }
  int FindByIdentity(std::string_view, const platform::FileIdentity&, std::string&) override {
    return platform::kDiskNotReady;
  }
};
