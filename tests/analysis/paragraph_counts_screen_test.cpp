/*
 * These tests drive the paragraph report through a scripted keyboard: the analysis lists the
 * paragraphs, pauses when a page is full, and at the end asks whether to list them again. The
 * keyboard records the screen at each key, so the recordings show the pages in order and their
 * number shows how often the analysis stopped. Each script has to end in an answer that declines,
 * here "n". Unless they are the subject of the test, paragraphs are made so that their row can be
 * worked out from their number.
 */
#include "analysis/paragraph_counts_screen.h"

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

const std::string kQuestion = Sjis("もういちど見ますか(y/n)");
// The pause writes this from column 30 of row 17, which is why the expected rows put 29 blanks
// before it.
const std::string kAnyKeyPrompt = Sjis("D(^_^)D キーをどれかおすと、さきにすすむよ．");

void WriteLines(program::Program& program, const std::vector<std::string>& lines) {
  program.document = testing_support::Utf8Document(lines);
}

// `count` paragraphs of one sentence each: "あ。", "ああ。", ...
std::vector<std::string> Paragraphs(int count) {
  // Paragraph k has k + 1 characters with its period, so no two rows of the listing are alike and
  // a skipped or repeated paragraph shows.
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    std::string line;
    for (int i = 0; i < k; ++i) line += "あ";
    lines.push_back(line + "。");
  }
  return lines;
}

// The row of paragraph k made of k times あ and 。.
std::string RowOf(int k) {
  std::string number = std::to_string(k);
  // The paragraph number and the characters are right-aligned in 3 columns and the average in 5.
  // With one sentence the average equals the character count, so k = 9 gives "  9", " 10" and "
  // 10". k may go up to 998: a longer number would make the unsigned 3 - size() wrap round and
  // insert would throw.
  number.insert(0, 3 - number.size(), ' ');
  std::string characters = std::to_string(k + 1);
  characters.insert(0, 3 - characters.size(), ' ');
  std::string average = std::to_string(k + 1);
  average.insert(0, 5 - average.size(), ' ');
  return Sjis("　だい" + number + "だんらくには文が   1 あります。もじは " + characters +
              " で、へいきん" + average + " もじ。");
}

TEST(ParagraphStatistics, ReportScreen) {
  WatchedProgram test;
  // おわり has no period and the second line is empty, so two paragraphs remain, of 6 and 5
  // characters. Neither begins with a space, as 「 does not count as an indent, which makes 2 for
  // row 5.
  WriteLines(test.program, {"今日は晴れ。", "", "おわり", "「はい。」"});
  test.keyboard.Push({"n"});
  analysis::RunParagraphStatistics(test.program);
  ASSERT_EQ(test.keyboard.Seen().size(), 1u);
  const screen::Screen& shown = test.keyboard.Seen()[0];
  EXPECT_EQ(RowText(shown, 3), std::string(19, ' ') + Sjis(" し ら べ た け っ か"));
  EXPECT_EQ(RowText(shown, 4), Sjis("  だんらくは 2あります。"));
  EXPECT_EQ(RowText(shown, 5), Sjis("  　字さげのないだんらくが  2 ありました。 P(+_+)P"));
  // The row starts with two blanks, so the sentence begins in column 3 and the face follows right
  // after its bytes. The nine coloured columns are the blank before the face, its seven characters
  // and one column behind it.
  const int faceStart =
      3 + static_cast<int>(Sjis("　字さげのないだんらくが  2 ありました。").size());
  EXPECT_EQ(shown.Cell(5, faceStart - 1).colour, 7);
  for (int column = faceStart; column < faceStart + 9; ++column) {
    EXPECT_EQ(shown.Cell(5, column).colour, 20) << "column " << column;
  }
  EXPECT_EQ(RowText(shown, 6), "");
  EXPECT_EQ(RowText(shown, 7),
            Sjis("　だい  1だんらくには文が   1 あります。もじは   6 で、へいきん    6 もじ。"));
  EXPECT_EQ(RowText(shown, 8),
            Sjis("　だい  2だんらくには文が   1 あります。もじは   5 で、へいきん    5 もじ。"));
  EXPECT_EQ(RowText(shown, 9), "");
  EXPECT_EQ(RowText(shown, 10), kQuestion);
  EXPECT_EQ(shown.Cell(7, 1).colour, 7);
  // The report stays on the screen.
  EXPECT_EQ(RowText(test.screen, 10), kQuestion);
}

TEST(ParagraphStatistics, IndentedParagraphsLeaveRowFiveEmpty) {
  WatchedProgram test;
  // One line begins with a full-width space and the other with a half-width one; both count as
  // indented, so the sentence of row 5 is left out.
  WriteLines(test.program, {"　山。", " 川。"});
  test.keyboard.Push({"n"});
  analysis::RunParagraphStatistics(test.program);
  EXPECT_EQ(RowText(test.keyboard.Seen()[0], 5), "");
}

TEST(ParagraphStatistics, WithoutParagraphsTheQuestionStandsOnRowEight) {
  WatchedProgram test;
  // A line without a period is no paragraph, and ！ does not make it one. The listing is empty, and
  // the question keeps its distance of one blank row from where the rows would start.
  WriteLines(test.program, {"", "おわり", "すごい！"});
  test.keyboard.Push({"n"});
  analysis::RunParagraphStatistics(test.program);
  const screen::Screen& shown = test.keyboard.Seen()[0];
  EXPECT_EQ(RowText(shown, 4), Sjis("  だんらくは 0あります。"));
  EXPECT_EQ(RowText(shown, 7), "");
  EXPECT_EQ(RowText(shown, 8), kQuestion);
}

// Where the listing pauses: the screens at each key, as (row, text) pairs that must show.
TEST(ParagraphStatistics, PausesAfterEveryFullPage) {
  struct Expect {
    int row;
    std::string text;
  };
  struct Case {
    int paragraphs;
    std::vector<std::vector<Expect>> screens;  // one per key the child presses
  };
  // The first page takes paragraphs 1 to 8 in rows 7 to 14, the next one 9 to 17 in rows 7 to 15.
  // Seven paragraphs end before a pause. With 8 or 17 the pause comes although nothing is left to
  // list, and the question then stands alone on row 8.
  const Case cases[] = {
      {7, {{{7, RowOf(1)}, {13, RowOf(7)}, {14, ""}, {15, kQuestion}, {17, ""}}}},
      {8,
       {{{7, RowOf(1)}, {14, RowOf(8)}, {15, ""}, {17, std::string(29, ' ') + kAnyKeyPrompt}},
        {{7, ""}, {8, kQuestion}, {9, ""}, {14, ""}, {17, ""}}}},
      {9,
       {{{14, RowOf(8)}, {17, std::string(29, ' ') + kAnyKeyPrompt}},
        {{7, RowOf(9)}, {8, ""}, {9, kQuestion}, {14, ""}}}},
      {17,
       {{{14, RowOf(8)}},
        {{7, RowOf(9)}, {15, RowOf(17)}, {16, ""}, {17, std::string(29, ' ') + kAnyKeyPrompt}},
        {{7, ""}, {8, kQuestion}, {15, ""}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paragraphs << " paragraphs");
    WatchedProgram test;
    WriteLines(test.program, Paragraphs(c.paragraphs));
    // One "x" is queued for each pause, and the "n" after them answers the question, which is the
    // last screen of every case.
    for (std::size_t key = 0; key + 1 < c.screens.size(); ++key) test.keyboard.Push({"x"});
    test.keyboard.Push({"n"});
    analysis::RunParagraphStatistics(test.program);
    ASSERT_EQ(test.keyboard.Seen().size(), c.screens.size());
    for (std::size_t key = 0; key < c.screens.size(); ++key) {
      for (const Expect& e : c.screens[key]) {
        EXPECT_EQ(RowText(test.keyboard.Seen()[key], e.row), e.text)
            << "key " << key << ", row " << e.row;
      }
    }
  }
}

TEST(ParagraphStatistics, YAndTheKanaNListAgainAnyOtherKeyEnds) {
  struct Case {
    const char* name;
    std::string answer;
    bool again;
  };
  // Byte DD is the half-width ン, which the Y key types in kana mode on a Japanese keyboard. The
  // full-width ｙ is another character and ends the listing like any other key.
  const Case cases[] = {
      {"y", "y", true},
      {"Y", "Y", true},
      {"kana_n", "\xdd", true},
      {"n", "n", false},
      {"enter", "\r", false},
      {"cursor_key", testing_support::kUp, false},
      {"full_width_y", Sjis("ｙ"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WatchedProgram test;
    WriteLines(test.program, Paragraphs(2));
    // The "n" stops a second listing. If the first answer already ends the run, it stays in the
    // queue, so the number of remaining keys tells the two outcomes apart.
    test.keyboard.Push({c.answer, "n"});
    analysis::RunParagraphStatistics(test.program);
    EXPECT_EQ(test.keyboard.Remaining(), c.again ? 0u : 1u);
    if (c.again) {
      ASSERT_EQ(test.keyboard.Seen().size(), 2u);
      // The list is written again over the same rows.
      for (int row = 1; row <= 20; ++row) {
        EXPECT_EQ(RowText(test.keyboard.Seen()[1], row), RowText(test.keyboard.Seen()[0], row))
            << "row " << row;
      }
    }
  }
}

// A second listing after a pause starts again at row 7 and pauses at the same places.
TEST(ParagraphStatistics, ListingAgainAfterAPagePausesAgain) {
  WatchedProgram test;
  WriteLines(test.program, Paragraphs(10));
  // The keys pass the pause after paragraph 8, ask for the list again, pass the same pause and
  // end. Recordings 0 and 2 are therefore pages, and 1 and 3 are questions. Paragraphs 9 and 10
  // stand in rows 7 and 8 of the last one.
  test.keyboard.Push({"x", "y", "x", "n"});
  analysis::RunParagraphStatistics(test.program);
  ASSERT_EQ(test.keyboard.Seen().size(), 4u);
  EXPECT_EQ(RowText(test.keyboard.Seen()[2], 7), RowOf(1));
  EXPECT_EQ(RowText(test.keyboard.Seen()[2], 14), RowOf(8));
  EXPECT_EQ(RowText(test.keyboard.Seen()[3], 8), RowOf(10));
  EXPECT_EQ(RowText(test.keyboard.Seen()[3], 10), kQuestion);
}

}  // namespace
