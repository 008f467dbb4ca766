#include "frontends/run_end/window_closing.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "files/composition_origin.h"
#include "support/program_fixture.h"
#include "support/scripted_keyboard.h"

namespace {

using platform::CloseAnswer;
using testing_support::kEnter;
using testing_support::kEsc;
using testing_support::Sjis;

// A new composition whose name another child's file took meanwhile: the save of the closing
// question must not replace it.
class WindowClosingTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    disk.AddFile(kNewName, "first\r\n\x1a");
    program.FileName = kNewName;
    program.Origin.reset();
    program.CompositionOpen = true;
    program.document.LineCount = 2;
    program.document.TextBuffer[1] = "second";
    screen.Locate(5, 7);
    screen.Print("the editor's screen", false);
  }
  // Closes with the closing question answered by `answers` in turn and the keys of `keys`
  // meanwhile: whether the window may close.
  bool Close(std::deque<CloseAnswer> answers, std::initializer_list<std::string> keys) {
    Type(keys);
    platform::WindowClosing closing(
        program,
        [&] {
          ++asked;
          const CloseAnswer answer = answers.front();
          answers.pop_front();
          return answer;
        },
        [&] { ++toldFailed; });
    const bool mayClose = closing.MayClose();
    why = closing.WhyInputEnded();
    return mayClose;
  }
  const std::string kNewName = Sjis("a:\\ｱﾀﾗｼｲ.txt");
  int asked = 0;
  int toldFailed = 0;
  platform::InputEnd why = platform::InputEnd::kTerminated;
};

TEST_F(WindowClosingTest, SavingOverAnothersFileSaysWhyAsksANameAndEnds) {
  Then([&] {
    EXPECT_EQ(RowFrom(17, 30), Sjis("P(+_+)P おなじなまえのファイルがもうあるよ。"));
    EXPECT_EQ(RowFrom(18, 33), Sjis("（いまのなまえ　　 ") + kNewName + Sjis(" ）"));
    EXPECT_EQ(RowFrom(14, 34), Sjis("作文のなまえ（a:のようにﾄﾞﾗｲﾌﾞを指定）"));
  });
  EXPECT_TRUE(Close({CloseAnswer::SaveAndEnd}, {"a:NIBAN.TXT", kEnter}));
  EXPECT_EQ(why, platform::InputEnd::kClosedSaved);
  EXPECT_EQ(*disk.File("a:\\NIBAN.TXT"), "second\r\n\r\n\x1a");
  EXPECT_EQ(*disk.File(kNewName), "first\r\n\x1a");
  EXPECT_EQ(program.FileName, "a:\\NIBAN.TXT");
  EXPECT_EQ(toldFailed, 0);
}

// Esc at the name asks the closing question again; staying, or a save that fails, shows the
// program's screen as it was.
TEST_F(WindowClosingTest, WhatStaysShowsTheScreenAsItWas) {
  struct Case {
    const char* what;
    std::deque<CloseAnswer> answers;
    std::initializer_list<std::string> keys;
    int asked;
    int toldFailed;
  };
  const Case cases[] = {
      // Up on the browser's first entry rings the bell; Esc goes back to the typing, then out.
      {"Esc, then back",
       {CloseAnswer::SaveAndEnd, CloseAnswer::GoBack},
       {"a:", kEnter, testing_support::kUp, kEsc, kEsc},
       2,
       0},
      {"a name whose save fails", {CloseAnswer::SaveAndEnd}, {"a:\\NODIR\\X.TXT", kEnter}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    asked = toldFailed = 0;
    const screen::Screen before = screen;
    EXPECT_FALSE(Close(c.answers, c.keys));
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(toldFailed, c.toldFailed);
    EXPECT_EQ(why, platform::InputEnd::kTerminated);  // not closed: only a signal ends the keys now
    for (int row = 1; row <= screen::kRows; ++row)
      EXPECT_EQ(Row(row), testing_support::RowText(before, row));
    EXPECT_EQ(screen.ShownPage(), before.ShownPage());
    EXPECT_EQ(screen.BellCount(), before.BellCount() + (&c == cases ? 1 : 0));
    EXPECT_EQ(*disk.File(kNewName), "first\r\n\x1a");
    EXPECT_EQ(program.FileName, kNewName);
  }
}

}  // namespace
