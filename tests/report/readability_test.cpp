#include "report/readability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sjis/sjis.h"
#include "support/sjis_text.h"

namespace {

using testing_support::Sjis;

struct Case {
  std::vector<std::string> lines;
  double ls, la, lh, lc, lk, cp;
};

// Each text shows one of the choices written beside the formula.
const Case kCases[] = {
    {{"あいう。"}, 4, 0, 3, 0, 0, 0},
    {{"漢字とカナ。"}, 6, 0, 1, 2, 2, 0},
    // The long vowel mark lengthens the run it follows, katakana or hiragana; alone it is katakana.
    {{"ラーメンをたべた。"}, 9, 0, 4, 0, 4, 0},
    {{"すごーい。"}, 5, 0, 4, 0, 0, 0},
    {{"ー。"}, 2, 0, 0, 0, 1, 0},
    // 々 is kanji; full-width letters and digits are one alphabet run; 、 ends a run.
    {{"人々は、ＡＢＣ１２３と言う。"}, 14, 6, 1, 1.5, 0, 1},
    // Brackets end runs; without a sentence end the text is one sentence, without 。 cp counts
    // the 読点 of that one.
    {{"「はい」と言った"}, 8, 0, 5.0 / 3, 1, 0, 0},
    // A line end ends a run; sentences are counted over all lines.
    {{"あい", "うえ。"}, 5, 0, 2, 0, 0, 0},
    // 読点 per 句点, and a sentence end before 。 hands the sentence over.
    {{"あ、い、う。え。"}, 4, 0, 1, 0, 0, 1},
    {{"えっ！。"}, 4, 0, 2, 0, 0, 0},
};

TEST(Readability, RunsSentencesAndCommasAsChosen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.lines.front());
    std::vector<std::u32string> lines;
    for (const std::string& line : c.lines) lines.push_back(sjis::ToUtf32(Sjis(line)));
    const report::Readability r = report::ScoreReadability(lines);
    EXPECT_DOUBLE_EQ(r.ls, c.ls);
    EXPECT_DOUBLE_EQ(r.la, c.la);
    EXPECT_DOUBLE_EQ(r.lh, c.lh);
    EXPECT_DOUBLE_EQ(r.lc, c.lc);
    EXPECT_DOUBLE_EQ(r.lk, c.lk);
    EXPECT_DOUBLE_EQ(r.cp, c.cp);
    EXPECT_NEAR(
        r.score,
        -0.12 * c.ls - 1.37 * c.la + 7.4 * c.lh - 23.18 * c.lc - 5.4 * c.lk - 4.67 * c.cp + 115.79,
        1e-9);
  }
}

TEST(Readability, TheScoreOfOneTextWorkedByHand) {
  // ls 4, lh 3: -0.48 + 22.2 + 115.79.
  EXPECT_NEAR(report::ScoreReadability({U"あいう。"}).score, 137.51, 1e-9);
}

}  // namespace
