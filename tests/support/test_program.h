// A whole Program for tests: a screen, a scripted keyboard and in-memory stand-ins for the
// disk, the printer and the clock.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/printer.h"
#include "program/program.h"
#include "screen/screen.h"
#include "support/scripted_keyboard.h"

namespace testing_support {

// Files by their name exactly as given (no drives, no directories, no wildcards): enough to see
// what a routine reads and writes.
class MemoryDisk : public platform::Disk {
 public:
  std::map<std::string, std::string, std::less<>> files;
  int writes = 0;

  int ReadFile(std::string_view name, std::string& bytes) override {
    const auto file = files.find(name);
    if (file == files.end()) return platform::kFileNotFound;
    bytes = file->second;
    return platform::kDiskOk;
  }

  int WriteFile(std::string_view name, std::string_view bytes, platform::WriteMode mode) override {
    ++writes;
    if (mode == platform::WriteMode::kCreateNew && files.contains(name)) {
      return platform::kFileExists;
    }
    files.insert_or_assign(std::string(name), std::string(bytes));
    return platform::kDiskOk;
  }

  int FindFirst(std::string_view, platform::SearchRecord& record) override {
    record = {};
    for (const auto& [name, bytes] : files) record.pending.push_back({name, platform::kArchive});
    return platform::TakeNextMatch(record);
  }

  int FindNext(platform::SearchRecord& record) override { return platform::TakeNextMatch(record); }
};

class FixedClock : public platform::Clock {
 public:
  platform::Date date{1992, 4, 1};
  platform::Date Today() override { return date; }
};

// The printer that is not there: every job fails.
using NullPrinter = platform::Printer;

// Keeps every job's bytes; with `fails` set, every job fails at its end.
class RecordingPrinter : public platform::Printer {
 public:
  std::vector<std::string> jobs;
  bool fails = false;
  bool jobOpen = false;
  bool sentOutsideAJob = false;

  void BeginJob() override {
    jobs.emplace_back();
    jobOpen = true;
  }
  void Send(std::string_view bytes) override {
    if (jobOpen) {
      jobs.back() += bytes;
    } else {
      sentOutsideAJob = true;
    }
  }
  bool EndJob() override {
    jobOpen = false;
    return !fails;
  }
};

// Keys are pushed into `keyboard` before the routine under test runs.
struct TestProgram {
  screen::Screen screen;
  ScriptedKeyboard keyboard;
  MemoryDisk disk;
  RecordingPrinter printer;
  FixedClock clock;
  program::Program program{screen, keyboard, disk, printer, clock};
};

}  // namespace testing_support
