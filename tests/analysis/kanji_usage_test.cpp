/*
 * The tests pin down how a composition is counted: which characters add to N, which class of C a
 * kanji falls in, and how the share of kanji leads to a verdict. The share is kept as a whole
 * number of hundredths of a percent, cut and not rounded, so the bounds can be tested exactly.
 * Ordinary text goes through a table of UTF-8 cases, while byte sequences that are no proper
 * characters are put into the document directly.
 */
#include "analysis/kanji_usage.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "support/utf8_document.h"

namespace {

using analysis::CountKanjiUsage;
using analysis::KanjiUsage;
using analysis::KanjiVerdict;
using testing_support::Utf8Document;

struct UsageCase {
  const char* name;
  std::vector<std::string> lines;  // UTF-8
  long long n;
  // Index 0 holds level 1 kanji taught at no grade, 1 to 6 the school grades and 7 the level 2
  // kanji. An initializer such as {0, 1} leaves the remaining classes at 0.
  std::array<long long, 8> c;  // C0 to C7
  long long shareHundredths;
};

// GoogleTest finds this overload through the argument type and prints the case name when a test
// fails, instead of the bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class KanjiUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(KanjiUsageTest, CountsCharactersAndKanjiByClass) {
  const UsageCase& c = GetParam();
  const KanjiUsage usage = CountKanjiUsage(Utf8Document(c.lines));
  EXPECT_EQ(usage.N, c.n);
  EXPECT_EQ(usage.C, c.c);
  // M has no column in the table because it must equal the sum of the eight classes, whatever the
  // case.
  long long m = 0;
  for (long long count : c.c) m += count;
  EXPECT_EQ(usage.M, m);
  EXPECT_EQ(usage.shareHundredths, c.shareHundredths);
}

// In the case with spaces 山, は, 、 and 。 are counted, so one kanji in four gives 2500. The literal
// with control bytes is split before "a", because a hex escape would otherwise swallow that letter
// as another digit. There \x0e and a are counted, which makes 2.
INSTANTIATE_TEST_SUITE_P(
    Compositions, KanjiUsageTest,
    testing::Values(
        UsageCase{"all_lines_empty", {"", "", ""}, 0, {}, 0},
        UsageCase{"first_and_last_level_one_kanji_are_not_taught", {"亜腕"}, 2, {2}, 10000},
        UsageCase{"level_two_kanji", {"弌と"}, 2, {0, 0, 0, 0, 0, 0, 0, 1}, 5000},
        UsageCase{
            "one_kanji_of_each_grade", {"一話和", "録領論"}, 6, {0, 1, 1, 1, 1, 1, 1, 0}, 10000},
        UsageCase{"repetition_mark_is_a_character_not_a_kanji", {"人々"}, 2, {0, 1}, 5000},
        UsageCase{
            "spaces_and_tabs_are_not_counted_punctuation_is", {"　山 は\t、。"}, 4, {0, 1}, 2500},
        UsageCase{"control_bytes_up_to_13_are_not_counted",
                  {"\x01\x0d\x0e"
                   "a"},
                  2,
                  {},
                  0},
        UsageCase{
            "kana_letters_digits_and_half_width_katakana_are_no_kanji", {"あアＡａ１1ｱ"}, 7, {}, 0},
        UsageCase{"one_kanji_in_three_is_cut_not_rounded", {"山あい"}, 3, {0, 1}, 3333},
        UsageCase{"lines_add_up", {"川", "", "かわ"}, 3, {0, 1}, 3333}));

TEST(KanjiUsage, CountsOnlyTheLinesOfTheDocument) {
  // One line is in use. The slots before and after it are filled with 川, another grade 1 kanji, so
  // reading either of them would raise both N and C[1] above 1.
  document::Document document = Utf8Document({"山"});
  document.TextBuffer[2] = testing_support::Sjis("川川");
  document.TextBuffer[0] = testing_support::Sjis("川");
  const KanjiUsage usage = CountKanjiUsage(document);
  EXPECT_EQ(usage.N, 1);
  EXPECT_EQ(usage.C[1], 1);
}

// Characters that no JIS X 0208 code stands for are counted but are no kanji.
TEST(KanjiUsage, CharactersWithoutAJisCodeAreCountedButNoKanji) {
  struct Case {
    const char* name;
    // These are raw bytes because such sequences cannot be written as UTF-8 text.
    std::string bytes;
    long long n;
  };
  // The first case is two pairs, F0 40 and FC FC, so it counts 2. In the last one 82 A0 is あ and
  // counts, while the 88 after it has no second byte and adds nothing.
  const Case cases[] = {
      {"user_defined_lead_bytes", "\xf0\x40\xfc\xfc", 2},
      {"lead_byte_with_a_bad_trail_byte", "\x88\x20", 1},
      {"lead_byte_alone_at_the_end_is_no_character", "\x82\xa0\x88", 1},
  };
  for (const Case& c : cases) {
    document::Document document;
    document.TextBuffer[1] = c.bytes;
    document.LineCount = 1;
    const KanjiUsage usage = CountKanjiUsage(document);
    EXPECT_EQ(usage.N, c.n) << c.name;
    EXPECT_EQ(usage.M, 0) << c.name;
  }
}

// `kanji` kanji among `total` characters.
document::Document KanjiAmong(int kanji, int total) {
  document::Document document;
  std::string line;
  for (int i = 0; i < total; ++i) line += testing_support::Sjis(i < kanji ? "山" : "あ");
  document.TextBuffer[1] = line;
  document.LineCount = 1;
  return document;
}

TEST(KanjiUsage, ShareAndVerdictAtTheBounds) {
  struct Case {
    int kanji;
    int total;
    long long shareHundredths;
    KanjiVerdict verdict;
  };
  // Each bound is tried at its last value and one hundredth above: 1000 is still TooFew and 1001
  // is AFewTooFew. A step that small needs 10000 characters, since 1001 / 10000 is 10.01%. Two in
  // three gives 6666, where rounding would give 6667.
  const Case cases[] = {
      {0, 0, 0, KanjiVerdict::TooFew},           {1, 200, 50, KanjiVerdict::TooFew},
      {10, 100, 1000, KanjiVerdict::TooFew},     {1001, 10000, 1001, KanjiVerdict::AFewTooFew},
      {15, 100, 1500, KanjiVerdict::AFewTooFew}, {1501, 10000, 1501, KanjiVerdict::JustRight},
      {30, 100, 3000, KanjiVerdict::JustRight},  {3001, 10000, 3001, KanjiVerdict::TooMany},
      {1, 3, 3333, KanjiVerdict::TooMany},       {2, 3, 6666, KanjiVerdict::TooMany},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kanji << " of " << c.total);
    const KanjiUsage usage = CountKanjiUsage(KanjiAmong(c.kanji, c.total));
    EXPECT_EQ(usage.shareHundredths, c.shareHundredths);
    EXPECT_EQ(analysis::JudgeKanjiShare(usage.shareHundredths), c.verdict);
  }
}

TEST(KanjiUsage, ShareAsANumberKeepsTwoDecimals) {
  // P() is tested on a bare KanjiUsage with the share set by hand, so no counting is involved:
  // 3333 hundredths become 33.33.
  KanjiUsage usage;
  usage.shareHundredths = 3333;
  EXPECT_DOUBLE_EQ(usage.P(), 33.33);
  usage.shareHundredths = 50;
  EXPECT_DOUBLE_EQ(usage.P(), 0.5);
}

}  // namespace
