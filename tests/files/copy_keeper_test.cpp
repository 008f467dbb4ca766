#include "files/copy_keeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "files/composition_file.h"
#include "support/fake_kept_copy.h"
#include "support/test_program.h"

namespace {

using namespace std::chrono_literals;
using Clock = files::CopyKeeper::Clock;

// A composition open in the editor, its file holding "saved", and the keeper ticked on a clock
// of its own.
class CopyKeeperTest : public testing::Test {
 protected:
  void SetUp() override {
    test_.disk.AddFile("a:\\SAKU.TXT", "saved\r\n\x1a");
    program().FileName = "a:\\SAKU.TXT";
    program().CompositionOpen = true;
    program().document.LineCount = 2;
    program().document.TextBuffer[1] = "saved";
  }
  program::Program& program() { return test_.program; }
  // One tick at `at` after the start; its answer.
  int TickAt(Clock::duration at) { return keeper_.Tick(start_ + at, program()); }
  // Ticks every 100 ms from `from` to `to`, each time the keyboard would read, as a busy read
  // loop does; the text typed with `typing` at each.
  template <typename Typing>
  void TickFromTo(Clock::duration from, Clock::duration to, Typing typing) {
    for (Clock::duration at = from; at <= to; at += 100ms) {
      typing(at);
      TickAt(at);
    }
  }
  void Type(const std::string& text) { program().document.TextBuffer[1] = text; }

  testing_support::TestProgram test_;
  testing_support::FakeKeptCopy copy_;
  files::CopyKeeper keeper_{copy_};
  Clock::time_point start_ = Clock::now();
};

TEST_F(CopyKeeperTest, TextItsFileHoldsIsNotCopied) {
  TickFromTo(0ms, 10s, [](auto) {});
  EXPECT_EQ(copy_.writes, 0);
  EXPECT_EQ(TickAt(11s), -1) << "nothing waits but the next key";
}

TEST_F(CopyKeeperTest, TextLeftAloneIsCopiedWithinTwoSecondsOfItsLastChange) {
  TickAt(0ms);
  Type("saved and more");
  // The keyboard sleeps as long as the keeper says, then reads again.
  auto at = 100ms;
  int wait = TickAt(at);
  while (wait >= 0 && at < 10s) {
    at += std::chrono::milliseconds(wait);
    wait = TickAt(at);
  }
  EXPECT_EQ(copy_.held, "saved and more\r\n\r\n\x1a");
  EXPECT_LE(at, 2100ms);
  EXPECT_EQ(wait, -1);
  EXPECT_EQ(copy_.writes, 1);
}

// A key every 100 ms for 20 s: at every moment the copy holds what was typed at most 5 s before.
TEST_F(CopyKeeperTest, TypingThatNeverStopsLosesAtMostTheLastFiveSeconds) {
  std::map<std::string, Clock::duration> typedAt;
  int typed = 0;
  TickFromTo(0ms, 20s, [&](Clock::duration at) {
    if (at >= 5s) {
      ASSERT_TRUE(copy_.held.has_value()) << "nothing kept by " << at.count();
      const std::string text = copy_.held->substr(0, copy_.held->find('\r'));
      EXPECT_GE(typedAt.at(text), at - 5s) << "at " << at.count();
    }
    const std::string text = "saved" + std::to_string(++typed);
    Type(text);
    typedAt[text] = at;
  });
  EXPECT_LE(copy_.writes, 10) << "a copy for every look";
}

// A save that changes no text (the whole-text operations save as they go) makes the copy
// needless as surely as closing the composition does.
TEST_F(CopyKeeperTest, TheCopyGoesWhenTheTextIsSavedOrTheCompositionCloses) {
  for (const bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "closed" : "saved");
    testing_support::FakeKeptCopy copy;
    files::CopyKeeper keeper(copy);
    program().CompositionOpen = true;
    Type(closing ? "closed" : "saved again");
    for (Clock::duration at = 0ms; at <= 3s; at += 100ms) keeper.Tick(start_ + at, program());
    ASSERT_TRUE(copy.held.has_value());
    if (closing) {
      program().CompositionOpen = false;
    } else {
      ASSERT_EQ(files::SaveComposition(program(), program().FileName), platform::kDiskOk);
    }
    for (Clock::duration at = 3s; at <= 6s; at += 100ms) keeper.Tick(start_ + at, program());
    EXPECT_FALSE(copy.held.has_value());
  }
}

TEST_F(CopyKeeperTest, ACopyThatCouldNotBeWrittenIsTriedAgain) {
  TickAt(0ms);
  Type("changed");
  copy_.fails = true;
  TickFromTo(100ms, 3s, [](auto) {});
  EXPECT_FALSE(copy_.held.has_value());
  copy_.fails = false;
  TickFromTo(3s, 9s, [](auto) {});
  EXPECT_EQ(copy_.held, "changed\r\n\r\n\x1a");
}

TEST_F(CopyKeeperTest, ForgettingAtTheEndRemovesTheCopy) {
  TickAt(0ms);
  Type("changed");
  TickFromTo(100ms, 3s, [](auto) {});
  ASSERT_TRUE(copy_.held.has_value());
  keeper_.Forget();
  EXPECT_FALSE(copy_.held.has_value());
}

}  // namespace
