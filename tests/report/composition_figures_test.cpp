#include "report/composition_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/composition_page.h"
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

// Each line holding text starts a row of 20 squares. For grade 1: 森 is taught, 城 (grade 6)
// and 亜 (no grade) are not.
TEST(ReportFigures, ManuscriptRowsAndKanjiAboveTheGrade) {
  const report::CompositionFigures f = report::AnalyseComposition(
      testing_support::Utf8Document({std::string(20 * 3, 'a'), "", "a", "森に城と亜。"}),
      analysis::KanjiTable::Year1989, testing_support::ShippedWordLists(), 1);
  EXPECT_EQ(f.manuscriptRows, 3 + 0 + 1 + 1);
  EXPECT_EQ(f.aboveGrade, 2);
  EXPECT_EQ(report::SheetsText(45), "2枚と5行");
  EXPECT_EQ(report::SheetsText(40), "2枚");
  EXPECT_EQ(report::SheetsText(7), "7行");
}

}  // namespace
