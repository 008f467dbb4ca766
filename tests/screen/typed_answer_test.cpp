/*
 * Checks how a question is asked and answered on the text screen: the prompt and typing echoed
 * from the cursor, the line edited key by key, and the answer accepted on Enter or refused and
 * asked again. A scripted keyboard supplies the keys, the asking function writes to a real Screen,
 * and the tests then read back both the returned value and the rows. Row numbers in the
 * expectations follow from where the cursor stood before the question, since a finished line moves
 * it down one row or scrolls.
 */
#include "screen/typed_answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/scripted_keyboard.h"
#include "support/sjis_text.h"

namespace screen {
namespace {

using testing_support::kBackspace;
using testing_support::kEnter;
using testing_support::RowText;
using testing_support::RowUtf8;
using testing_support::ScriptedKeyboard;
using testing_support::Sjis;

// Kept in UTF-8, so it is compared with RowUtf8; the texts passed to and returned by the question
// are Shift-JIS.
const std::string kRetry = "再入力してください";

// One string is one read: {"ab", kEnter} arrives as two reads, {"ab\r"} as a single burst.
ScriptedKeyboard Keys(const std::vector<std::string>& keys) {
  ScriptedKeyboard keyboard;
  for (const std::string& key : keys) keyboard.Push(key);
  return keyboard;
}

struct TextCase {
  const char* name;
  std::vector<std::string> keys;
  std::string answer;  // UTF-8
  int refusals;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case with it instead of
// dumping its bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TypedText : public testing::TestWithParam<TextCase> {};

TEST_P(TypedText, TakesTheFieldOrAsksAgain) {
  const TextCase& c = GetParam();
  Screen screen;
  screen.Locate(3, 1);
  ScriptedKeyboard keyboard = Keys(c.keys);
  EXPECT_EQ(AskTypedText(screen, keyboard, Sjis("ことば")), Sjis(c.answer));
  // Leftover keys would mean the answer was taken too early, for instance a comma accepted that
  // should be refused.
  EXPECT_EQ(keyboard.Remaining(), 0u);
  // Each refusal takes two rows: the notice and the prompt asked again.
  for (int i = 0; i < c.refusals; ++i) {
    EXPECT_EQ(RowUtf8(screen, 4 + 2 * i), kRetry);
    // A prefix match, as the row goes on with what was typed after the prompt.
    EXPECT_EQ(RowUtf8(screen, 5 + 2 * i).rfind("ことば? ", 0), 0u);
  }
  // With two refusals the prompts stand on rows 3, 5 and 7 and the notices on 4 and 6, so the
  // cursor ends on row 8.
  EXPECT_EQ(screen.Row(), 4 + 2 * c.refusals);
  EXPECT_EQ(screen.Column(), 1);
}

// Half-width spaces around the answer go first, then a pair of enclosing quotes, whose inner
// spaces stay. A comma outside quotes refuses the line, while an opening quote that is never
// closed hides it and remains in the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedText,
    testing::Values(
        TextCase{"Plain", {"abc", kEnter}, "abc", 0}, TextCase{"EnterAlone", {kEnter}, "", 0},
        TextCase{"SpacesAroundDropped", {"  a b  ", kEnter}, "a b", 0},
        TextCase{"OnlySpaces", {"   ", kEnter}, "", 0},
        TextCase{"FullWidthSpacesKept", {Sjis("　作文　"), kEnter}, "　作文　", 0},
        TextCase{"QuotesRemovedSpacesInsideKept", {"  \" a,b \"  ", kEnter}, " a,b ", 0},
        TextCase{"EmptyQuotes", {"\"\"", kEnter}, "", 0},
        TextCase{"QuoteNotEnclosingKept", {"a\"b", kEnter}, "a\"b", 0},
        TextCase{"CommaRefused", {"a,b", kEnter, "ok", kEnter}, "ok", 1},
        TextCase{"CommaAfterClosingQuoteRefused", {"\"a\",b", kEnter, "c", kEnter}, "c", 1},
        TextCase{"CommaBetweenQuotedPartsRefused", {"\"a\",\"b\"", kEnter, "c", kEnter}, "c", 1},
        TextCase{"UnclosedQuoteHidesComma", {"\"a,b", kEnter}, "\"a,b", 0},
        TextCase{"RefusedTwice", {",", kEnter, ",,", kEnter, "x", kEnter}, "x", 2},
        TextCase{"FullWidthCommaIsNoComma", {Sjis("あ、い，う"), kEnter}, "あ、い，う", 0},
        TextCase{
            "BackspaceErasesWholeCharacter", {"a", Sjis("作"), kBackspace, "b", kEnter}, "ab", 0},
        TextCase{"BackspaceOnEmptyLine", {kBackspace, kBackspace, "z", kEnter}, "z", 0},
        TextCase{"SpecialAndControlKeysIgnored",
                 {"a", testing_support::kLeft, testing_support::kF1, "\x01", "\t",
                  testing_support::kEsc, "b", kEnter},
                 "ab",
                 0},
        TextCase{"InputMethodWordInOneRead", {Sjis("作文を"), kBackspace, kEnter}, "作文", 0},
        TextCase{"BurstEndingWithEnter", {"ab\r"}, "ab", 0}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(TypedAnswer, EscLeavesAQuestionThatMayBeLeft) {
  struct Case {
    std::vector<std::string> keys;
    // Empty means the question was left, which differs from "", the answer of Enter alone.
    std::optional<std::string> answer;
  };
  const std::string esc = testing_support::kEsc;
  const Case cases[] = {
      {{esc}, std::nullopt},
      {{"ab", esc, "c", kEnter}, std::nullopt},  // what was typed goes with it
      {{"ab" + esc + "c\r"}, std::nullopt},      // in a burst, the rest is dropped
      {{"a,b", kEnter, esc}, std::nullopt},      // also when asked again
      {{"ab", kEnter}, "ab"},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.Locate(3, 1);
    ScriptedKeyboard keyboard = Keys(c.keys);
    EXPECT_EQ(AskTypedTextOrLeave(screen, keyboard, "Q"), c.answer) << c.keys.front();
    EXPECT_EQ(RowText(screen, 3).substr(0, 4), c.keys.front() == esc ? "Q?" : "Q? a");
    EXPECT_EQ(screen.Column(), 1);  // the line ended as after Enter
  }
}

TEST(TypedAnswer, EchoesPromptAndTypingFromTheCursor) {
  Screen screen;
  screen.Locate(15, 52);
  screen.SetColour(3);
  ScriptedKeyboard keyboard = Keys({"a", "b", Sjis("作"), kBackspace, "c", kEnter});
  AskTypedText(screen, keyboard, "");
  // "? " takes columns 52 and 53, a and b 54 and 55. The full-width character held 56 and 57 until
  // Backspace freed both, so c lands on 56 and 57 must be blank.
  EXPECT_EQ(RowText(screen, 15), std::string(51, ' ') + "? abc");
  EXPECT_EQ(screen.Cell(15, 56).colour, 3);
  EXPECT_EQ(screen.Cell(15, 57).kind, TextCell::Kind::Half);  // the erased character: blanks
  EXPECT_EQ(screen.Cell(15, 57).bytes[0], ' ');
  EXPECT_EQ(screen.Row(), 16);
}

TEST(TypedAnswer, TypingStopsBeforeColumn80WithTheBell) {
  Screen screen;
  screen.Locate(5, 1);
  ScriptedKeyboard keyboard;
  // "? " takes columns 1 and 2: the typing has columns 3 to 79.
  for (int i = 0; i < 80; ++i) keyboard.Push("x");
  keyboard.Push(kBackspace);
  keyboard.Push(Sjis("作"));  // one byte of room: too little for a full-width character
  keyboard.Push(kBackspace);
  keyboard.Push(Sjis("作"));
  keyboard.Push(kEnter);
  const std::string answer = AskTypedText(screen, keyboard, "");
  // 77 of the 80 x's fit, giving three bells. One Backspace frees only column 79, so the
  // full-width character rings the fourth; a second frees 78 and 79, leaving 75 x's before it.
  EXPECT_EQ(answer, std::string(75, 'x') + Sjis("作"));
  EXPECT_EQ(screen.BellCount(), 3 + 1);
  EXPECT_EQ(screen.Cell(5, 79).kind, TextCell::Kind::FullRight);
  EXPECT_EQ(screen.Cell(5, 80).kind, TextCell::Kind::Empty);
  EXPECT_EQ(screen.Row(), 6);
}

TEST(TypedAnswer, AWordThatDoesNotFitKeepsTheCharactersThatDo) {
  Screen screen;
  screen.Locate(5, 76);
  ScriptedKeyboard keyboard = Keys({Sjis("作文"), kEnter});
  // The prompt takes columns 76 and 77, the first character 78 and 79; the second has no room and
  // rings once.
  EXPECT_EQ(AskTypedText(screen, keyboard, ""), Sjis("作"));
  EXPECT_EQ(screen.BellCount(), 1);
}

TEST(TypedAnswer, LineEndOnRow19ScrollsTheQuestionUpToRow18) {
  Screen screen;
  screen.Locate(17, 1);
  screen.Print("above", false);
  screen.Locate(19, 1);
  ScriptedKeyboard keyboard = Keys({"yes", kEnter});
  AskTypedText(screen, keyboard, "Q");
  EXPECT_EQ(RowText(screen, 16), "above");
  EXPECT_EQ(RowText(screen, 18), "Q? yes");
  EXPECT_EQ(RowText(screen, 19), "");
  EXPECT_EQ(screen.Row(), 19);
  EXPECT_EQ(screen.Column(), 1);
}

TEST(TypedAnswer, RefusalOnRow19KeepsTheQuestionsInView) {
  Screen screen;
  screen.Locate(19, 1);
  ScriptedKeyboard keyboard = Keys({"a,b", kEnter, "c", kEnter});
  EXPECT_EQ(AskTypedText(screen, keyboard, "Q"), "c");
  // Three line ends scroll here: after the refused answer, after the notice and after the accepted
  // one. The first question thus climbs from row 19 to 16.
  EXPECT_EQ(RowText(screen, 16), "Q? a,b");
  EXPECT_EQ(RowUtf8(screen, 17), kRetry);
  EXPECT_EQ(RowText(screen, 18), "Q? c");
  EXPECT_EQ(screen.Row(), 19);
}

TEST(TypedAnswer, WaitsThroughEmptyReadsAndEndsWhenTheKeyboardCloses) {
  Screen screen;
  ScriptedKeyboard keyboard = Keys({"", "", "a"});
  // Empty reads neither end nor change the line; once the script runs out the exception passes
  // through the question, and the echoed "a" stays on screen.
  EXPECT_THROW(AskTypedText(screen, keyboard, ""), platform::InputClosed);
  EXPECT_EQ(RowText(screen, 1), "? a");
}

struct NumberCase {
  std::string typed;
  double value;
};

TEST(TypedNumber, AcceptsNumbers) {
  // An empty answer counts as 0, whether from Enter alone, spaces or empty quotes.
  const NumberCase cases[] = {
      {"12", 12},  {" 40 ", 40},   {"-3.5", -3.5}, {"+4", 4}, {".5", 0.5}, {"7.", 7},     {"-0", 0},
      {"\"\"", 0}, {"\"76\"", 76}, {"0012", 12},   {"", 0},   {"   ", 0},  {"-.25", -.25}};
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Screen screen;
    ScriptedKeyboard keyboard = Keys({c.typed, kEnter});
    const double value = AskTypedNumber(screen, keyboard, "n");
    EXPECT_EQ(value, c.value);
    // -0.0 == 0.0 holds, so the comparison above cannot tell them apart; typing "-0" must give a
    // zero without the sign.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    EXPECT_EQ(screen.Row(), 2);
  }
}

TEST(TypedNumber, RefusesWhatIsNotANumber) {
  // strtod would read "1e3" and "0x10" whole, yet both are refused: only an optional sign,
  // half-width digits and one point are taken.
  const std::string cases[] = {"abc", "1.2.3", "-",   ".",   "12a",  "1 2",
                               "--1", "+-1",   "1e3", "1,2", "0x10", Sjis("１２")};
  for (const std::string& typed : cases) {
    SCOPED_TRACE(typed);
    Screen screen;
    ScriptedKeyboard keyboard = Keys({typed, kEnter, "5", kEnter});
    EXPECT_EQ(AskTypedNumber(screen, keyboard, "n"), 5);
    EXPECT_EQ(RowUtf8(screen, 2), kRetry);
    // The refused line is on row 1 and the notice on row 2, so the second prompt lands here.
    EXPECT_EQ(RowText(screen, 3), "n? 5");
  }
}

}  // namespace
}  // namespace screen
