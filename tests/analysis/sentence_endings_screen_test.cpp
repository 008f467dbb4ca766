/*
 * The tests run the check of sentence endings and read its result screen: a verdict with a face in
 * row 4, and from row 6 a list of the ending classes that were found. The screen is taken from the
 * keyboard's recording at the key press. Unlike the verdict, which depends on whether plain and
 * polite endings are mixed, the list shows counts, in the order of the class table and in two
 * columns when it is long.
 */
#include "analysis/sentence_endings_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/utf8_document.h"
#include "support/watching_keyboard.h"

namespace {

using testing_support::RowText;
using testing_support::Sjis;
using testing_support::WatchedProgram;

// The document is replaced first and the key queued before the run, which takes it before
// returning. The screen handed back is the one recorded at that key.
screen::Screen ResultOf(WatchedProgram& test, const std::vector<std::string>& lines) {
  test.program.document = testing_support::Utf8Document(lines);
  test.keyboard.Push({"x"});
  analysis::RunSentenceEndingCheck(test.program);
  return test.keyboard.Seen().back();
}

TEST(SentenceEndingCheck, VerdictWithItsFace) {
  struct Case {
    std::vector<std::string> lines;
    const char* verdict;
    const char* face;
    std::vector<const char*> list;  // rows 6 on
  };
  // です and ます are both polite, so the first case is consistent; 雨だ adds a plain ending and makes
  // the second one mixed. Without any sentence end there is nothing to mix, so the last case gets
  // the friendly verdict and an empty list.
  const Case cases[] = {
      {{"本です。", "行きます。"},
       "ぶんまつはととのっているようです。",
       " F(^_^)F",
       {"     です    =  1こ", "     ます    =  1こ"}},
      {{"本です。", "行きます。", "雨だ。"},
       "ていねいな言いかたとふつうの言いかたがまじっています。",
       " P(+_+)P",
       {"     です    =  1こ", "     ます    =  1こ", "     だ      =  1こ"}},
      {{"", "あいうえお"}, "ぶんまつはととのっているようです。", " F(^_^)F", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    WatchedProgram test;
    const screen::Screen result = ResultOf(test, c.lines);
    EXPECT_EQ(RowText(result, 3), std::string(19, ' ') + Sjis("ぶ ん ま つ の か た ち"));
    EXPECT_EQ(RowText(result, 4), "  " + Sjis(c.verdict) + c.face);
    const int rows = static_cast<int>(c.list.size());
    for (int i = 0; i < rows; ++i) EXPECT_EQ(RowText(result, 6 + i), Sjis(c.list[i]));
    EXPECT_EQ(RowText(result, 6 + rows), "");
    // Two blanks come before the verdict, so the face starts 3 columns plus the length of the
    // verdict in. The cell before it must still have colour 7.
    const int faceStart = 3 + static_cast<int>(Sjis(c.verdict).size());
    EXPECT_EQ(result.Cell(4, faceStart - 1).colour, 7);
    for (int column = faceStart; column < faceStart + 9; ++column) {
      EXPECT_EQ(result.Cell(4, column).colour, 20) << "column " << column;
    }
  }
}

TEST(SentenceEndingCheck, ListsOnlyTheClassesFoundInTableOrder) {
  WatchedProgram test;
  const screen::Screen result =
      ResultOf(test, {"行きます。本です。本です。", "雨だ。", "「はい」。"});
  EXPECT_EQ(RowText(result, 5), "");
  EXPECT_EQ(RowText(result, 6), Sjis("     です    =  2こ"));
  EXPECT_EQ(RowText(result, 7), Sjis("     ます    =  1こ"));
  EXPECT_EQ(RowText(result, 8), Sjis("     だ      =  1こ"));
  EXPECT_EQ(RowText(result, 9), Sjis("     その他  =  1こ"));
  EXPECT_EQ(RowText(result, 10), "");
  EXPECT_EQ(result.Cell(6, 6).colour, 7);
}

TEST(SentenceEndingCheck, FourteenthClassBeginsTheSecondColumn) {
  // One ending for each of the first 16 classes, and 120 for the last.
  const char* const sentences[] = {
      "楽しい。",         "行かない。",     "来てください。", "思う。",
      "晴れるでしょう。", "行きましょう。", "見よう。",       "帰ろう。",
      "話す。",           "本です。",       "行きます。",     "行った。",
      "雨でした。",       "行きました。",   "雨だ。",         "見る。"};
  std::string line;
  for (const char* sentence : sentences) line += sentence;
  std::string others;
  for (int i = 0; i < 120; ++i) others += "雨。";
  WatchedProgram test;
  const screen::Screen result = ResultOf(test, {line, others});
  const std::string first = Sjis("     い      =  1こ");
  // Rows 6 to 9 hold an entry of each column, so the left one is compared as a prefix and the
  // right one from offset 35, which is column 36. その他 follows る directly in row 9, because classes
  // without a count take up no place. Its 120 fills the three digits and leaves no blank after the
  // equals sign.
  EXPECT_EQ(RowText(result, 6).substr(0, first.size()), first);
  EXPECT_EQ(RowText(result, 6).substr(35), Sjis("ました  =  1こ"));
  EXPECT_EQ(RowText(result, 7).substr(35), Sjis("だ      =  1こ"));
  EXPECT_EQ(RowText(result, 8).substr(35), Sjis("る      =  1こ"));
  EXPECT_EQ(RowText(result, 9).substr(35), Sjis("その他  =120こ"));
  EXPECT_EQ(RowText(result, 10), Sjis("     でしょう=  1こ"));
  EXPECT_EQ(RowText(result, 18), Sjis("     でした  =  1こ"));
}

// Counts above 999 keep their last three digits, and the class is still listed.
TEST(SentenceEndingCheck, ThousandEndingsShowTheirLastThreeDigits) {
  std::string line;
  // The count of 1000 is shown as 000, so a class that is listed with zeros was still found.
  for (int i = 0; i < 1000; ++i) line += "です。";
  WatchedProgram test;
  const screen::Screen result = ResultOf(test, {line});
  EXPECT_EQ(RowText(result, 6), Sjis("     です    =000こ"));
}

TEST(SentenceEndingCheck, LeavesTheResultOnTheScreen) {
  WatchedProgram test;
  // The recorded screen is ignored here: the checks read the live screen after the run, where the
  // list must still stand and row 17 must be blank.
  ResultOf(test, {"本です。"});
  EXPECT_EQ(RowText(test.screen, 6), Sjis("     です    =  1こ"));
  EXPECT_EQ(RowText(test.screen, 17), "");
  EXPECT_EQ(test.keyboard.Remaining(), 0u);
}

}  // namespace
