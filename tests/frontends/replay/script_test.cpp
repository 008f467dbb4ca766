/*
 * Checks that script text becomes a list of key and snapshot steps, and that a faulty script
 * yields an error with a line number and message. Both tests run a table of cases through the same
 * parser and look at which alternative of the result is held before reading it.
 */
#include "frontends/replay/script.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

ScriptStep Keys(std::string bytes) { return {ScriptStep::Kind::Keys, std::move(bytes)}; }
ScriptStep Snap(std::string name) { return {ScriptStep::Kind::Snapshot, std::move(name)}; }

// name labels the case in failure messages, since the script itself may be empty or span lines.
struct GoodCase {
  const char* name;
  std::string_view script;
  std::vector<ScriptStep> steps;
};

TEST(ParseScript, ReadsEveryKindOfToken) {
  // Characters come out as Shift-JIS, so 作文 is the four bytes 8d ec 95 b6. Keys without a
  // character give a zero byte and a scan code; the brace form keeps that zero, where a plain
  // literal would stop at it. Control keys give the letter's place in the alphabet: T is 20, or
  // 0x14. A burst joins its keys into one step.
  const GoodCase cases[] = {
      {"empty", "", {}},
      {"only comments", "# nothing\n  # still nothing\n", {}},
      {"ascii text", "\"abc\"", {Keys("abc")}},
      {"full-width text", "\"作文\"", {Keys("\x8d\xec\x95\xb6")}},
      {"half-width katakana", "\"ｱ\"", {Keys("\xb1")}},
      {"escaped quote and backslash", R"("a\"b\\c")", {Keys("a\"b\\c")}},
      {"hash inside a string", "\"#1\" # comment", {Keys("#1")}},
      {"named keys", "<F1> <S-F10> <Enter>", {Keys({'\0', 59}), Keys({'\0', 93}), Keys("\r")}},
      {"roll keys", "<RollUp> <RollDown>", {Keys({'\0', 81}), Keys({'\0', 73})}},
      {"editing keys",
       "<Ins><Del><Home><BS><Tab><Esc>",
       {Keys({'\0', 82}), Keys({'\0', 83}), Keys({'\0', 71}), Keys("\b"), Keys("\t"),
        Keys("\x1b")}},
      {"control keys", "<C-A> <C-T> <C-Z>", {Keys("\x01"), Keys("\x14"), Keys("\x1a")}},
      {"burst", "[ <Up> \"x\" <Down> ]", {Keys(std::string{'\0', 72, 'x', '\0', 80})}},
      {"burst without spaces", "[<Enter><Enter>]", {Keys("\r\r")}},
      {"snapshots between keys",
       "<snap:one> \"a\" <snap:two-2.b>",
       {Snap("one"), Keys("a"), Snap("two-2.b")}},
      {"tokens over lines", "\"a\"\n\n<Up>\r\n", {Keys("a"), Keys({'\0', 72})}},
  };
  for (const auto& c : cases) {
    const auto result = ParseScript(c.script);
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(result)) << c.name;
    EXPECT_EQ(std::get<std::vector<ScriptStep>>(result), c.steps) << c.name;
  }
}

// messagePart need only occur somewhere in the message, so the wording around it is free to
// change.
struct BadCase {
  std::string_view script;
  int line;
  std::string_view messagePart;
};

TEST(ParseScript, NamesTheLineOfWhatCannotBeRead) {
  const BadCase cases[] = {
      {"<Enter>\nhello", 2, "unknown token \"hello\""},
      {"<Enter>\n\n<F11>", 3, "unknown key <F11>"},
      {"<f1>", 1, "unknown key <f1>"},
      {"<C-1>", 1, "unknown key"},
      {"<Enter", 1, "unterminated key name"},
      {"\"abc", 1, "unterminated string"},
      {"# a comment\n\"abc\n\"", 2, "unterminated string"},
      {"\"a\\n\"", 1, "unknown escape"},
      {"\"\"", 1, "empty string"},
      {"\"\xf0\x9f\x98\x80\"", 1, "without a Shift-JIS form"},  // an emoji
      {"\"\xff\"", 1, "without a Shift-JIS form"},              // not UTF-8 at all
      {"\n[ <Up>\n<Down>", 2, "never closed"},
      {"[ [ <Up> ] ]", 1, "inside a burst"},
      {"<Up> ]", 1, "without a burst"},
      {"[ ]", 1, "empty burst"},
      {"[ <snap:x> <Up> ]", 1, "snapshot inside a burst"},
      {"<snap:>", 1, "bad snapshot name"},
      {"<snap:../x>", 1, "bad snapshot name"},
      {"<snap:.hidden>", 1, "bad snapshot name"},
  };
  for (const auto& c : cases) {
    const auto result = ParseScript(c.script);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.script;
    const auto& error = std::get<ScriptError>(result);
    EXPECT_EQ(error.line, c.line) << c.script;
    EXPECT_NE(error.message.find(c.messagePart), std::string::npos)
        << c.script << " gave: " << error.message;
  }
}

}  // namespace
}  // namespace platform
