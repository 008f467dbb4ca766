/*
 * The tests cover the two steps behind the paragraph report: counting the paragraphs of a
 * document, and turning those counts into Shift-JIS lines. A line is a paragraph when it holds 。
 * or ．, and the other sentence ends add to its sentences without making it one. The counting tests
 * compare sentences, characters and missing indents. The report tests mostly build the statistics
 * by hand, so that field widths and cut digits can be tried with numbers of any size.
 */
#include "analysis/paragraph_counts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sjis/sjis.h"
#include "support/utf8_document.h"

namespace {

using analysis::CountParagraphs;
using analysis::ParagraphStatistics;
using testing_support::Sjis;
using testing_support::Utf8Document;

// This holds the expected numbers of one paragraph. It has its own equality and printing, so whole
// vectors can be compared and a mismatch shows its S and L values.
struct Counts {
  long long sentences;
  long long characters;
  bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* out) {
  *out << "S=" << c.sentences << " L=" << c.characters;
}

// The order of the document is kept, so a comparison also fails when paragraphs are swapped.
std::vector<Counts> CountsOf(const ParagraphStatistics& statistics) {
  std::vector<Counts> counts;
  for (const analysis::ParagraphCount& p : statistics.paragraphs) {
    counts.push_back({p.sentences, p.characters});
  }
  return counts;
}

struct ParagraphCase {
  const char* name;
  std::vector<std::string> lines;  // UTF-8
  std::vector<Counts> paragraphs;
  // This counts paragraphs alone: a line without a period adds nothing here, even if it starts
  // without a space.
  long long unindented;
};

void PrintTo(const ParagraphCase& c, std::ostream* out) { *out << c.name; }

class ParagraphCountsTest : public testing::TestWithParam<ParagraphCase> {};

TEST_P(ParagraphCountsTest, FindsParagraphsAndCountsTheirSentencesAndCharacters) {
  const ParagraphCase& c = GetParam();
  const ParagraphStatistics statistics = CountParagraphs(Utf8Document(c.lines));
  EXPECT_EQ(CountsOf(statistics), c.paragraphs);
  EXPECT_EQ(statistics.unindented, c.unindented);
}

// A period right after another sentence end replaces it, so ああ。。 has one sentence but four
// characters. ！ and ？ in a row stay separate: えっ！？と思った。 has three sentences. Text after the last
// sentence end still adds characters, as 海だ does in the last case, 8 in all with 2 sentences.
INSTANTIATE_TEST_SUITE_P(
    Compositions, ParagraphCountsTest,
    testing::Values(ParagraphCase{"lines_without_a_period_take_no_number",
                                  {"今日は晴れ。", "", "おわり", "　あした．"},
                                  {{1, 6}, {1, 4}},
                                  1},
                    ParagraphCase{"question_and_exclamation_alone_make_no_paragraph",
                                  {"どうして？", "すごい！"},
                                  {},
                                  0},
                    ParagraphCase{"a_period_after_a_sentence_end_takes_it_over",
                                  {"ああ。。", "そうか？。", "えっ！？と思った。"},
                                  {{1, 4}, {1, 5}, {3, 9}},
                                  3},
                    ParagraphCase{"brackets_are_ordinary_characters", {"「はい。」"}, {{1, 5}}, 1},
                    ParagraphCase{"both_spaces_indent_a_bracket_does_not",
                                  {"　山。", " 川。", "「海。」"},
                                  {{1, 2}, {1, 2}, {1, 4}},
                                  1},
                    ParagraphCase{"spaces_tabs_and_control_bytes_are_no_characters",
                                  {"　あ い\tう\x01、え。"},
                                  {{1, 6}},
                                  0},
                    ParagraphCase{"sentence_end_in_the_middle_and_text_after_the_last",
                                  {"山だ。川だ！海だ"},
                                  {{2, 8}},
                                  1}));

// "梶B" holds the bytes of "。" across two characters; it is no paragraph, and a count that
// found one there would divide by a sentence count of 0.
TEST(ParagraphCounts, PeriodBytesInsideOtherCharactersMakeNoParagraph) {
  const std::string kaji = Sjis("梶") + "B";
  // The test depends on these exact bytes: 81 42 is 。, here made of the second byte of 梶 and the
  // letter B. If the conversion gave anything else, the check below would prove nothing.
  ASSERT_EQ(kaji, "\x8a\x81\x42");
  document::Document document;
  document.TextBuffer[1] = kaji;
  document.TextBuffer[2] = Sjis("本当") + "\x81\x44";  // 本当．
  document.LineCount = 2;
  const ParagraphStatistics statistics = CountParagraphs(document);
  ASSERT_EQ(statistics.paragraphs.size(), 1u);
  EXPECT_EQ(statistics.paragraphs[0].sentences, 1);
}

TEST(ParagraphCounts, ReadsOnlyTheLinesOfTheDocument) {
  document::Document document = Utf8Document({"山。"});
  // LineCount is 1, so slots 0 and 2 lie outside the document although both hold a sentence with a
  // period.
  document.TextBuffer[0] = Sjis("零。");
  document.TextBuffer[2] = Sjis("後。");
  EXPECT_EQ(CountParagraphs(document).paragraphs.size(), 1u);
}

// Every paragraph gets a report line, also past the 399th.
TEST(ParagraphCounts, KeepsEveryParagraphOfALongComposition) {
  document::Document document;
  // Slots are used from 1 up to and including kLastSlot, which gives the 1000 paragraphs expected
  // below.
  for (int line = 1; line <= document::kLastSlot; ++line) document.TextBuffer[line] = Sjis("あ。");
  document.LineCount = document::kLastSlot;
  const ParagraphStatistics statistics = CountParagraphs(document);
  EXPECT_EQ(statistics.paragraphs.size(), 1000u);
  const std::vector<std::string> report = analysis::BuildParagraphReport(statistics);
  // Two head lines come before the rows, so paragraph k is at index k + 1 and the thousandth at
  // 1001.
  ASSERT_EQ(report.size(), 1002u);
  EXPECT_EQ(report[0], Sjis("だんらくは 1000あります。"));
  // The head line writes 1000 in full, but a row has three columns for the number and keeps the
  // last digits, 000. The 9 bytes are 6 for the three full-width characters and 3 for the digits.
  EXPECT_EQ(report[1001].substr(0, 9), Sjis("　だい") + "000");
}

std::string Row(long long k, long long sentences, long long characters) {
  ParagraphStatistics statistics;
  // k has to be at least 1, because back() needs an element. The report numbers paragraphs by
  // position, so k - 1 others are placed before the one under test.
  statistics.paragraphs.resize(static_cast<std::size_t>(k));
  statistics.paragraphs.back() = {sentences, characters};
  for (auto& p : statistics.paragraphs) {
    // The fillers from resize have 0 sentences, and the average divides by that number, so they
    // become one sentence of one character.
    if (p.sentences == 0) p = {1, 1};
  }
  return analysis::BuildParagraphReport(statistics).back();
}

TEST(ParagraphReport, HeadLines) {
  ParagraphStatistics statistics;
  // The number of paragraphs and the number without an indent are set separately, so a report that
  // mixed up the two would show.
  statistics.paragraphs.assign(5, {1, 1});
  statistics.unindented = 2;
  const std::vector<std::string> report = analysis::BuildParagraphReport(statistics);
  EXPECT_EQ(report[0], Sjis("だんらくは 5あります。"));
  EXPECT_EQ(report[1], Sjis("　字さげのないだんらくが  2 ありました。"));
}

TEST(ParagraphReport, ParagraphRowsFillTheirFields) {
  struct Case {
    long long k, sentences, characters;
    const char* row;  // UTF-8
  };
  // Averages are cut to what fits and not rounded: 85 / 3 is 28.3, 1 / 2 is .5 without a zero, and
  // 9999 / 1000 is 9.9. The average field has five columns, so 1234 stays whole there while the
  // three columns for characters keep 234.
  const Case cases[] = {
      {1, 3, 85, "　だい  1だんらくには文が   3 あります。もじは  85 で、へいきん 28.3 もじ。"},
      {12, 2, 1, "　だい 12だんらくには文が   2 あります。もじは   1 で、へいきん   .5 もじ。"},
      {7, 1, 100, "　だい  7だんらくには文が   1 あります。もじは 100 で、へいきん  100 もじ。"},
      {3, 3, 10, "　だい  3だんらくには文が   3 あります。もじは  10 で、へいきん  3.3 もじ。"},
      // Numbers too long for their fields keep their last digits.
      {2, 1, 1234, "　だい  2だんらくには文が   1 あります。もじは 234 で、へいきん 1234 もじ。"},
      {2, 1000, 9999,
       "　だい  2だんらくには文が 000 あります。もじは 999 で、へいきん  9.9 もじ。"},
  };
  for (const Case& c : cases) {
    const std::string row = Row(c.k, c.sentences, c.characters);
    EXPECT_EQ(sjis::ToUtf8(row), c.row);
  }
  // In Shift-JIS the length in bytes is the width on the screen, so this fixes the row at 75
  // columns.
  EXPECT_EQ(Row(1, 3, 85).size(), 75u);
}

}  // namespace
