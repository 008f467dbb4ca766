/*
 * Plays script steps through the keyboard and logs what happens, to pin down the order of reads,
 * snapshots and the closing exception. Reads and snapshots go into one log, so their order
 * relative to each other can be compared.
 */
#include "frontends/replay/script_keyboard.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

ScriptStep Keys(std::string bytes) { return {ScriptStep::Kind::Keys, std::move(bytes)}; }
ScriptStep Snap(std::string name) { return {ScriptStep::Kind::Snapshot, std::move(name)}; }

// Reads until the keyboard closes, noting every read and snapshot in order.
std::vector<std::string> ReadAll(std::vector<ScriptStep> steps) {
  std::vector<std::string> log;
  const screen::Screen screen;
  ScriptKeyboard keyboard(screen, std::move(steps),
                          [&](const std::string& name) { log.push_back("snap " + name); });
  try {
    // The argument is evaluated before push_back runs, so a snapshot taken inside ReadKey is
    // logged ahead of that read. The limit of 100 ends the loop if InputClosed is never thrown.
    for (int read = 0; read < 100; ++read) log.push_back("read \"" + keyboard.ReadKey() + "\"");
    log.push_back("never closed");
  } catch (const InputClosed&) {
    log.push_back("closed");
  }
  return log;
}

TEST(ScriptKeyboard, EveryKeyIsFollowedByAnEmptyRead) {
  EXPECT_EQ(
      ReadAll({Keys("a"), Keys("bc")}),
      (std::vector<std::string>{"read \"a\"", "read \"\"", "read \"bc\"", "read \"\"", "closed"}));
}

TEST(ScriptKeyboard, SnapshotIsWrittenWhenTheProgramNextReads) {
  // after-a is not taken at the empty read but at the one after it, together with again and ahead
  // of b.
  EXPECT_EQ(ReadAll({Snap("start"), Keys("a"), Snap("after-a"), Snap("again"), Keys("b")}),
            (std::vector<std::string>{"snap start", "read \"a\"", "read \"\"", "snap after-a",
                                      "snap again", "read \"b\"", "read \"\"", "closed"}));
}

TEST(ScriptKeyboard, TrailingSnapshotComesBeforeTheClose) {
  EXPECT_EQ(ReadAll({Keys("a"), Snap("end")}),
            (std::vector<std::string>{"read \"a\"", "read \"\"", "snap end", "closed"}));
}

TEST(ScriptKeyboard, EmptyScriptClosesAtTheFirstRead) {
  EXPECT_EQ(ReadAll({}), (std::vector<std::string>{"closed"}));
}

TEST(ScriptKeyboard, StaysClosed) {
  const screen::Screen screen;
  ScriptKeyboard keyboard(screen, {}, [](const std::string&) {});
  EXPECT_THROW(keyboard.ReadKey(), InputClosed);
  EXPECT_THROW(keyboard.ReadKey(), InputClosed);
}

}  // namespace
}  // namespace platform
