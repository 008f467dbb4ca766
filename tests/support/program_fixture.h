// The whole program for tests as a test fixture, for tests of whole dialogues: keys and checks
// are queued with Type and Then, and the screen is read back by row.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "support/screen_text.h"
#include "support/sjis_text.h"
#include "support/test_program.h"

namespace testing_support {

class ProgramTest : public testing::Test, protected TestProgram {
 protected:
  ProgramTest() : TestProgram({2026, 4, 1}) {}

  void TearDown() override { EXPECT_EQ(keyboard.PendingChecks(), 0u) << "checks never reached"; }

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
};

}  // namespace testing_support
