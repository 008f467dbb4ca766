// A program for the special menu's screens: a real screen, scripted keys, a disk in memory and
// a fixed date. The keyboard keeps a copy of the screen as it stood before each key it hands
// over, so a test can look at every step of a dialogue.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/printer.h"
#include "screen/screen.h"
#include "shell/program.h"
#include "support/scripted_keyboard.h"

namespace special_test {

class WatchingKeyboard : public testing_support::ScriptedKeyboard {
 public:
  explicit WatchingKeyboard(const screen::Screen& screen) : screen_(screen) {}
  std::string ReadKey() override {
    std::string key = ScriptedKeyboard::ReadKey();
    if (!key.empty()) screensBeforeKeys.push_back(screen_);
    return key;
  }
  std::vector<screen::Screen> screensBeforeKeys;

 private:
  const screen::Screen& screen_;
};

class MemoryDisk : public platform::Disk {
 public:
  int ReadFile(std::string_view name, std::string& bytes) override {
    const auto found = files.find(std::string(name));
    if (found == files.end()) return platform::kFileNotFound;
    bytes = found->second;
    return platform::kDiskOk;
  }
  int WriteFile(std::string_view name, std::string_view bytes, platform::WriteMode) override {
    if (onWrite) onWrite();
    if (writeError != platform::kDiskOk) return writeError;
    files[std::string(name)] = bytes;
    return platform::kDiskOk;
  }
  int FindFirst(std::string_view, platform::SearchRecord&) override {
    return platform::kFileNotFound;
  }
  int FindNext(platform::SearchRecord&) override { return platform::kFileNotFound; }

  std::map<std::string, std::string> files;
  std::function<void()> onWrite;  // called at every write, before it succeeds or fails
  int writeError = platform::kDiskOk;
};

class FixedClock : public platform::Clock {
 public:
  platform::Date Today() override { return {1995, 3, 14}; }
};

struct ProgramFixture {
  screen::Screen screen;
  WatchingKeyboard keyboard{screen};
  MemoryDisk disk;
  platform::Printer printer;
  FixedClock clock;
  Program program{screen, keyboard, disk, printer, clock};

  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) keyboard.Push(key);
  }
};

}  // namespace special_test
