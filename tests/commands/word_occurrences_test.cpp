#include "commands/word_occurrences.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/utf8_document.h"

namespace {

using testing_support::Sjis;
using testing_support::Utf8Document;

struct OccurrenceCase {
  const char* name;
  std::vector<std::string> lines;  // UTF-8
  const char* word;                // UTF-8
  long long count;
};

void PrintTo(const OccurrenceCase& c, std::ostream* out) { *out << c.name; }

class CountOccurrencesTest : public testing::TestWithParam<OccurrenceCase> {};

TEST_P(CountOccurrencesTest, CountsEveryStartingCharacter) {
  const OccurrenceCase& c = GetParam();
  EXPECT_EQ(commands::CountOccurrences(Utf8Document(c.lines), Sjis(c.word)), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CountOccurrencesTest,
    testing::Values(OccurrenceCase{"line_that_is_the_word", {"ねこ"}, "ねこ", 1},
                    OccurrenceCase{"overlapping_occurrences", {"あああ"}, "ああ", 2},
                    OccurrenceCase{"at_the_end_of_a_line", {"くろいねこ", "しろねこ"}, "ねこ", 2},
                    OccurrenceCase{"never_across_two_lines", {"ね", "こ"}, "ねこ", 0},
                    OccurrenceCase{"word_longer_than_the_line", {"ね"}, "ねこ", 0},
                    OccurrenceCase{"not_found", {"いぬ"}, "ねこ", 0},
                    OccurrenceCase{
                        "case_and_width_are_different_words", {"Cat cat ｃａｔ"}, "cat", 1},
                    OccurrenceCase{"half_width_katakana", {"ﾈｺﾈｺ"}, "ﾈｺ", 2},
                    OccurrenceCase{"empty_word_counts_nothing", {"ねこ", ""}, "", 0}));

// A match lies on whole characters: the bytes of a word inside other characters are no
// occurrence.
TEST(CountOccurrences, MatchesOnlyWholeCharacters) {
  struct Case {
    const char* name;
    std::string line;
    std::string word;
    long long count;
  };
  const Case cases[] = {
      // 梶 (8A 81) followed by B: the bytes 81 42 are those of "。".
      {"word_starting_inside_a_character", "\x8a\x81\x42", Sjis("。"), 0},
      // A word ending in a lead byte matches no character that starts with that byte.
      {"word_ending_inside_a_character", Sjis("梶"), "\x8a", 0},
      {"whole_character", Sjis("梶") + "B", Sjis("梶"), 1},
      // A lead byte alone at the end of the line is a character of its own.
      {"word_ending_in_a_lone_lead_at_the_line_end", "a\x8a", "a\x8a", 1},
  };
  for (const Case& c : cases) {
    document::Document document;
    document.TextBuffer[1] = c.line;
    document.LineCount = 1;
    EXPECT_EQ(commands::CountOccurrences(document, c.word), c.count) << c.name;
  }
}

TEST(CountOccurrences, SearchesOnlyTheLinesOfTheDocument) {
  document::Document document = Utf8Document({"ねこ", "", "ねこねこ"});
  document.TextBuffer[4] = Sjis("ねこ");
  document.TextBuffer[0] = Sjis("ねこ");
  EXPECT_EQ(commands::CountOccurrences(document, Sjis("ねこ")), 3);
}

}  // namespace
