// A whole Program for tests of screens, whose keyboard keeps what the screen showed at every key.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "program/program.h"
#include "screen/screen.h"
#include "support/scripted_keyboard.h"
#include "support/test_program.h"

namespace testing_support {

// A scripted keyboard that keeps a copy of the screen as it stood when each key was taken, and
// once more when the keys are used up and the program waits again.
class WatchingKeyboard : public platform::Keyboard {
 public:
  explicit WatchingKeyboard(const screen::Screen& screen) : screen_(screen) {}

  void Push(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) keys_.Push(key);
  }

  // What the program said it reads next, as it stood when a key was taken.
  struct Expectation {
    platform::InputKind kind = platform::InputKind::Keys;
    int row = 0;
    int column = 0;  // 0, 0: nothing was said yet
    int wrapColumn = 0;

    bool operator==(const Expectation&) const = default;
  };

  void ExpectInput(platform::InputKind kind, int row, int column) override {
    expectation_ = {kind, row, column, 0};
  }
  void WrapTextAt(int lastColumn) override { expectation_.wrapColumn = lastColumn; }

  std::string ReadKey() override {
    try {
      std::string key = keys_.ReadKey();
      if (!key.empty()) {
        seen_.push_back(screen_);
        expected_.push_back(expectation_);
      }
      return key;
    } catch (const platform::InputClosed&) {
      seen_.push_back(screen_);
      throw;
    }
  }

  // The screen at every key taken; after the keys ran out, the screen at the read that found
  // none comes last.
  const std::vector<screen::Screen>& Seen() const { return seen_; }
  // What was expected at every key taken.
  const std::vector<Expectation>& Expected() const { return expected_; }
  std::size_t Remaining() const { return keys_.Remaining(); }

 private:
  const screen::Screen& screen_;
  ScriptedKeyboard keys_;
  std::vector<screen::Screen> seen_;
  Expectation expectation_;
  std::vector<Expectation> expected_;
};

struct WatchedProgram {
  explicit WatchedProgram(platform::Date today = {1992, 4, 1}) : clock(today) {}

  screen::Screen screen;
  WatchingKeyboard keyboard{screen};
  FakeDisk disk;
  NullPrinter printer;
  platform::FixedClock clock;
  program::Program program{screen, keyboard, disk, printer, clock};
};

}  // namespace testing_support
