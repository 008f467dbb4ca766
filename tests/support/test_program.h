// A whole Program for tests: a screen, a scripted keyboard, the disk in memory, a printer that
// keeps its jobs and a fixed date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontends/replay/fixed_clock.h"
#include "platform/printer.h"
#include "program/program.h"
#include "screen/screen.h"
#include "support/fake_disk.h"
#include "support/scripted_keyboard.h"

namespace testing_support {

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
  platform::PrintoutPlace place;  // where the printer says a printout went
  platform::PrintoutPlace LastPrintout() const override { return place; }
};

// Keys are pushed into `keyboard` before the routine under test runs.
struct TestProgram {
  explicit TestProgram(platform::Date today = {1992, 4, 1}) : clock(today) {}

  screen::Screen screen;
  ScriptedKeyboard keyboard;
  FakeDisk disk;
  RecordingPrinter printer;
  platform::FixedClock clock;
  program::Program program{screen, keyboard, disk, printer, clock};
};

}  // namespace testing_support
