// A program on a fake disk with a scripted keyboard, for tests of whole dialogues.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

#include "platform/clock.h"
#include "platform/printer.h"
#include "program/program.h"
#include "support/fake_disk.h"
#include "support/screen_text.h"
#include "support/sjis_text.h"

namespace testing_support {

class FixedDate : public platform::Clock {
 public:
  platform::Date Today() override { return {2026, 4, 1}; }
};

// A scripted keyboard whose script can also hold checks, run when the program reaches them:
// each check runs when the program next reads a key after the keys before it were read.
class CheckedKeyboard : public platform::Keyboard {
 public:
  void Push(std::string key) { steps_.emplace_back(std::move(key)); }
  void Check(std::function<void()> check) { steps_.emplace_back(std::move(check)); }

  // Checks the program never reached.
  int PendingChecks() const {
    int pending = 0;
    for (const auto& step : steps_) pending += std::holds_alternative<std::function<void()>>(step);
    return pending;
  }

  std::string ReadKey() override {
    if (pauseNext_) {
      pauseNext_ = false;
      return "";
    }
    while (!steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.pop_front();
      if (auto* check = std::get_if<std::function<void()>>(&step)) {
        (*check)();
        continue;
      }
      pauseNext_ = true;
      return std::get<std::string>(step);
    }
    throw platform::InputClosed{};
  }

 private:
  std::deque<std::variant<std::string, std::function<void()>>> steps_;
  bool pauseNext_ = false;
};

class ProgramTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(keyboard.PendingChecks(), 0) << "checks never reached"; }

  void Type(std::initializer_list<std::string> keys) {
    for (const auto& key : keys) keyboard.Push(key);
  }
  // `check` runs when the program waits for the key after those typed so far.
  void Then(std::function<void()> check) { keyboard.Check(std::move(check)); }
  // Runs `body` until it returns or the keys run out.
  template <typename Body>
  void RunUntilKeysRunOut(Body body) {
    try {
      body();
    } catch (const platform::InputClosed&) {
    }
  }
  std::string Row(int row) const { return RowText(screen, row); }
  // The row's text from `column` on (a byte of the row's text is one column).
  std::string RowFrom(int row, int column) const {
    const std::string text = Row(row);
    return column - 1 < static_cast<int>(text.size())
               ? text.substr(static_cast<std::size_t>(column - 1))
               : std::string();
  }

  // Columns `first` to `last` of the row, trailing spaces removed.
  std::string RowSpan(int row, int first, int last) const {
    std::string text = RowFrom(row, first).substr(0, static_cast<std::size_t>(last - first + 1));
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  screen::Screen screen;
  CheckedKeyboard keyboard;
  FakeDisk disk;
  platform::Printer printer;
  FixedDate clock;
  program::Program program{screen, keyboard, disk, printer, clock};
};

}  // namespace testing_support
