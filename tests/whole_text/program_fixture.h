// A program for the special menu's screens, on the shared test ports: the keyboard keeps a copy
// of the screen as it stood when each key was taken, and the disk can be made to fail and calls
// back at every write, so a test can look at every step of a dialogue.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.h"
#include "screen/screen.h"
#include "support/test_program.h"
#include "support/watching_keyboard.h"

namespace special_test {

class WatchedDisk : public testing_support::MemoryDisk {
 public:
  int WriteFile(std::string_view name, std::string_view bytes, platform::WriteMode mode) override {
    if (onWrite) onWrite();
    if (writeError != platform::kDiskOk) return writeError;
    return MemoryDisk::WriteFile(name, bytes, mode);
  }
  std::function<void()> onWrite;  // called at every write, before it succeeds or fails
  int writeError = platform::kDiskOk;
};

struct ProgramFixture {
  ProgramFixture() { clock.date = {1995, 3, 14}; }

  screen::Screen screen;
  testing_support::WatchingKeyboard keyboard{screen};
  WatchedDisk disk;
  testing_support::NullPrinter printer;
  testing_support::FixedClock clock;
  program::Program program{screen, keyboard, disk, printer, clock};

  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) keyboard.Push({key});
  }
};

}  // namespace special_test
