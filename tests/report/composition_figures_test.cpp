#include "report/composition_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "genko/manuscript_layout.h"
#include "report/composition_page.h"
#include "report/figure_names.h"
#include "support/report_word_lists.h"
#include "support/utf8_document.h"

namespace {

using analysis::EndingStyle;

// The two verdicts, and which style the page marks as the narrative's rarer one.
TEST(ReportFigures, StyleVerdictsOfTheProgramAndOfTheNarrative) {
  const struct {
    std::vector<std::string> lines;
    bool mixed;           // F5's verdict
    bool narrativeMixed;  // without the sentences inside brackets
    EndingStyle minority;
  } cases[] = {
      // A polite narrative quoting plain speech.
      {{"「行くんだ。」と言いました。", "山に登りました。"}, true, false, EndingStyle::None},
      {{"山へ行きました。海は青い色だ。川で遊びました。"}, true, true, EndingStyle::Plain},
      {{"山へ行く。海は青い色だ。川で遊びました。"}, true, true, EndingStyle::Polite},
      // On a tie the style the narrative begins with is the usual one.
      {{"山へ行きました。海は青い色だ。"}, true, true, EndingStyle::Plain},
      {{"海は青い色だ。山へ行きました。"}, true, true, EndingStyle::Polite},
      {{"山へ行きました。川で遊びました。"}, false, false, EndingStyle::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front());
    const report::CompositionFigures f = report::AnalyseComposition(
        testing_support::Utf8Document(c.lines), analysis::KanjiTable::Year1989,
        testing_support::ShippedWordLists(), std::nullopt);
    EXPECT_EQ(f.endings.Mixed(), c.mixed);
    EXPECT_EQ(f.narrative.Mixed(), c.narrativeMixed);
    EXPECT_EQ(f.minorityStyle, c.minority);
  }
}

// The sheets are those the manuscript layout draws: a title and a name take a line each, and a
// 。 after the 19th character of an indented line hangs in its last square instead of starting
// a line (counted by characters, the 27 lines below would be 52 rows).
TEST(ReportFigures, SheetsAsTheManuscriptLayoutDrawsThem) {
  std::vector<std::string> lines = {"えんそく", "山田花子"};
  std::string paragraph = "　";
  for (int i = 0; i < 19; ++i) paragraph += "あ";
  lines.insert(lines.end(), 25, paragraph + "。");
  const document::Document document = testing_support::Utf8Document(lines);
  const report::CompositionFigures f = report::AnalyseComposition(
      document, analysis::KanjiTable::Year1989, testing_support::ShippedWordLists(), std::nullopt);
  EXPECT_EQ(f.manuscriptSheets, 2);
  EXPECT_EQ(f.manuscriptLines, 27);
  EXPECT_EQ(f.manuscriptSheets, static_cast<int>(genko::LayOut(document).size()));
  EXPECT_EQ(report::SheetsText(f.manuscriptSheets, f.manuscriptLines), "2枚目の7行まで");
  EXPECT_EQ(report::SheetsText(2, 40), "2枚");
  EXPECT_EQ(report::SheetsText(1, 0), "1枚");  // an empty composition still takes its sheet
}

// For grade 1: 森 is taught, 城 (grade 6), 亜 (no grade) and 蛛 (level 2) are not; F3 counts
// the last two together as not taught at primary school.
TEST(ReportFigures, KanjiAboveTheGradeAndNotTaughtAtSchool) {
  const report::CompositionFigures f = report::AnalyseComposition(
      testing_support::Utf8Document({"森に城と亜と蛛。"}), analysis::KanjiTable::Year1989,
      testing_support::ShippedWordLists(), 1);
  EXPECT_EQ(f.aboveGrade, 3);
  EXPECT_EQ(report::KanjiLines()[6].Count(f.kanji), 2);
  EXPECT_EQ(report::KanjiLines()[7].Count(f.kanji), 1);
}

}  // namespace
