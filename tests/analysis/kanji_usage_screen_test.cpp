/*
 * The tests run the kanji analysis on small Shift-JIS compositions and compare what it draws with
 * exact rows and colours. Its result has left the screen by the time the call returns, so it is
 * checked through the copies the watching keyboard recorded when a key was taken. A key therefore
 * has to be queued before each run. The working notice is drawn by a function of its own, which
 * takes no key here, so that test looks at the live screen. Rows and columns count from 1, and a
 * full-width character fills two columns, one for each of its bytes.
 */
#include "analysis/kanji_usage_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_notice.h"
#include "support/screen_text.h"
#include "support/utf8_document.h"
#include "support/watching_keyboard.h"

namespace {

using testing_support::RowText;
using testing_support::Sjis;
using testing_support::WatchedProgram;

// `kanji` times 一 and then あ up to `total` characters, on one line.
void WriteComposition(program::Program& program, int kanji, int total) {
  // The kanji come first, so the share is simply kanji / total; the counts depend on how many
  // there are, not on where they stand. With kanji = 0 the line is all あ, and with total = 0 it is
  // empty but still counts as one line.
  std::string line;
  for (int i = 0; i < total; ++i) line += Sjis(i < kanji ? "一" : "あ");
  program.document.TextBuffer[1] = line;
  program.document.LineCount = 1;
}

// The result screen as the child sees it when pressing the key.
screen::Screen ResultOf(WatchedProgram& test) {
  // The key is queued first because the analysis takes one before it returns. The last recorded
  // screen is returned by value, so the caller keeps its own copy.
  test.keyboard.Push({"x"});
  analysis::RunKanjiAnalysis(test.program);
  return test.keyboard.Seen().back();
}

TEST(AnalysisNotice, BlinksOnRowElevenUnderTheTitleBar) {
  WatchedProgram test;
  test.program.FileName = "SAKU.TXT";
  analysis::ShowAnalysisNotice(test.program);
  EXPECT_EQ(RowText(test.screen, 11), std::string(14, ' ') + Sjis("ぶ　ん　せ　き　ち　ゅ　う！"));
  // The notice is 14 full-width characters, 28 bytes, after 14 blanks. It fills columns 15 to 42,
  // so these two cells are its first and its last.
  EXPECT_EQ(test.screen.Cell(11, 15).colour, 18);
  EXPECT_EQ(test.screen.Cell(11, 42).colour, 18);
  EXPECT_NE(RowText(test.screen, 1).find("SAKU.TXT"), std::string::npos);
  // The drawing colour has to be back at 7 afterwards, or whatever is written next would take on
  // the colour of the notice.
  EXPECT_EQ(test.screen.Colour(), 7);
}

TEST(KanjiAnalysis, ResultScreenRowByRow) {
  WatchedProgram test;
  WriteComposition(test.program, 12, 100);
  const screen::Screen result = ResultOf(test);
  // 一 is a grade 1 kanji, so 12 of them among 100 characters fill row 5, leave the other classes
  // at 0 and give 12%. That lies above 10 and not above 15, which picks the "a little few" face in
  // row 16.
  const std::vector<std::pair<int, std::string>> expected = {
      {2, ""},
      {3, std::string(19, ' ') + Sjis(" し ら べ た け っ か")},
      {4, ""},
      {5, Sjis("    1ねんせいのかん字は 12こ ありました。")},
      {6, Sjis("    2ねんせいのかん字は 0こ ありました。")},
      {7, Sjis("    3ねんせいのかん字は 0こ ありました。")},
      {8, Sjis("    4ねんせいのかん字は 0こ ありました。")},
      {9, Sjis("    5ねんせいのかん字は 0こ ありました。")},
      {10, Sjis("    6ねんせいのかん字は 0こ ありました。")},
      {11, Sjis("    小学校でならわないかん字が 0こ ありました。")},
      {12, Sjis("    その中でとても難しい漢字は     0こ でした。")},
      {13, Sjis("    もじはぜんぶで 100こで，つかわれているかん字が 12こ。")},
      {14, Sjis("    したがって漢字は 12％です．")},
      {15, ""},
      {16, Sjis("　　　  D(^_^;D   どんどん。漢字がちょっとすくなめです。")},
  };
  for (const auto& [row, text] : expected) EXPECT_EQ(RowText(result, row), text) << "row " << row;
  EXPECT_EQ(result.Cell(5, 5).colour, 7);
  EXPECT_EQ(result.Cell(14, 25).colour, 7);
}

// Counts in rows 11 and 12: the level-2 kanji are among those not taught at primary school.
TEST(KanjiAnalysis, KanjiNotTaughtAndVeryDifficultKanji) {
  WatchedProgram test;
  // 亜 and 腕 are level 1 kanji taught at no grade, and 弌 is level 2. Row 11 adds both groups, 2 + 1
  // = 3, while row 12 repeats the level 2 part alone.
  test.program.document.TextBuffer[1] = Sjis("亜腕弌");
  test.program.document.LineCount = 1;
  const screen::Screen result = ResultOf(test);
  EXPECT_EQ(RowText(result, 11), Sjis("    小学校でならわないかん字が 3こ ありました。"));
  EXPECT_EQ(RowText(result, 12), Sjis("    その中でとても難しい漢字は     1こ でした。"));
  EXPECT_EQ(RowText(result, 13), Sjis("    もじはぜんぶで 3こで，つかわれているかん字が 3こ。"));
}

// The table the program was started with: 茨 is taught in grade 4 from 2020 on and at no grade
// before; 城 moved from grade 6 to 4.
TEST(KanjiAnalysis, CountsByTheTableOfTheChosenYear) {
  // Each list holds the expected counts for grades 1 to 6. In 1989 城 counts in grade 6 and 茨 falls
  // to row 11; in 2020 both count in grade 4, so row 11 shows 0.
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {1989, {0, 0, 0, 0, 0, 1}},
      {2020, {0, 0, 0, 2, 0, 0}},
  };
  for (const auto& [year, grades] : cases) {
    SCOPED_TRACE(year);
    WatchedProgram test;
    // The year is set before the run because the analysis picks its table by it.
    test.program.KanjiTableYear = year;
    test.program.document.TextBuffer[1] = Sjis("茨城");
    test.program.document.LineCount = 1;
    const screen::Screen result = ResultOf(test);
    for (int grade = 1; grade <= 6; ++grade) {
      EXPECT_EQ(RowText(result, 4 + grade),
                Sjis("    " + std::to_string(grade) + "ねんせいのかん字は " +
                     std::to_string(grades[grade - 1]) + "こ ありました。"));
    }
    EXPECT_EQ(RowText(result, 11),
              Sjis(year == 1989 ? "    小学校でならわないかん字が 1こ ありました。"
                                : "    小学校でならわないかん字が 0こ ありました。"));
  }
}

TEST(KanjiAnalysis, VerdictFaceAndColours) {
  struct Case {
    int kanji;
    int total;
    // The number starts with a blank and drops a zero before the point, so 1 of 200 is written "
    // .5".
    const char* share;  // as row 14 writes it
    const char* face;
    int faceColour;
    const char* message;
  };
  // The upper bounds belong to the lower verdict: 10, 15 and 30 percent still get the milder or
  // better face, and 3001 of 10000, 30.01%, is the first step past 30. An empty composition gives
  // 0% instead of a division by zero. One in three is cut to 33.33.
  const Case cases[] = {
      {0, 0, " 0", " 　　　 P(;_;)P ", 20, "  プンプン。何だか漢字が少ないよ。"},
      {1, 200, " .5", " 　　　 P(;_;)P ", 20, "  プンプン。何だか漢字が少ないよ。"},
      {10, 100, " 10", " 　　　 P(;_;)P ", 20, "  プンプン。何だか漢字が少ないよ。"},
      {15, 100, " 15", "　　　  D(^_^;D ", 20, "  どんどん。漢字がちょっとすくなめです。"},
      {30, 100, " 30", "  　　　＼(^_^)／", 18, "  ふんふん。漢字の割合がちょうどいいなあ。"},
      {3001, 10000, " 30.01", "　　　  P(+_+)P ", 20, "  プンプン。漢字が多くて読みにくい！"},
      {1, 3, " 33.33", "　　　  P(+_+)P ", 20, "  プンプン。漢字が多くて読みにくい！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kanji << " of " << c.total);
    WatchedProgram test;
    WriteComposition(test.program, c.kanji, c.total);
    const screen::Screen result = ResultOf(test);
    EXPECT_EQ(RowText(result, 14), Sjis("    したがって漢字は") + c.share + Sjis("％です．"));
    EXPECT_EQ(RowText(result, 16), Sjis(c.face) + Sjis(c.message));
    // The message follows the face, in colour 2.
    const int faceEnd = static_cast<int>(Sjis(c.face).size());
    // The byte lengths serve as column numbers. The faces are not equally wide, 17 columns for the
    // one in colour 18 and 16 for the others, so the place where the colour changes is worked out
    // for each case.
    const int messageEnd = faceEnd + static_cast<int>(Sjis(c.message).size());
    for (int column = 1; column <= messageEnd; ++column) {
      EXPECT_EQ(result.Cell(16, column).colour, column <= faceEnd ? c.faceColour : 2)
          << "column " << column;
    }
  }
}

TEST(KanjiAnalysis, LeavesOnlyTheTitleBarAndGivesTheSameScreenEveryRun) {
  WatchedProgram test;
  test.program.FileName = "SAKU.TXT";
  WriteComposition(test.program, 30, 100);
  // Both keys are queued at once; each run takes one, which leaves two recorded screens to
  // compare.
  test.keyboard.Push({"x", "x"});
  analysis::RunKanjiAnalysis(test.program);
  for (int row = 2; row <= 20; ++row) EXPECT_EQ(RowText(test.screen, row), "") << "row " << row;
  EXPECT_NE(RowText(test.screen, 1).find("SAKU.TXT"), std::string::npos);
  EXPECT_EQ(test.screen.Colour(), 7);
  analysis::RunKanjiAnalysis(test.program);
  // This has to be an ASSERT, since the loop below indexes both recordings.
  ASSERT_EQ(test.keyboard.Seen().size(), 2u);
  for (int row = 1; row <= 20; ++row) {
    EXPECT_EQ(RowText(test.keyboard.Seen()[0], row), RowText(test.keyboard.Seen()[1], row));
  }
}

}  // namespace
