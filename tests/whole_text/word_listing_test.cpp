#include "whole_text/word_listing.h"

#include <gtest/gtest.h>

#include "files/composition_format.h"
#include "support/utf8_document.h"

namespace {

using testing_support::Sjis;
using testing_support::Utf8Document;

const platform::Date kDay{1995, 3, 14};

std::string Spaces(int count) {  // full-width
  std::string out;
  for (int i = 0; i < count; ++i) out += "　";
  return out;
}

// The listing of `word` over `lines`, read back as UTF-8.
std::vector<std::string> Listing(const std::vector<std::string>& lines, const std::string& word) {
  std::vector<std::string> listing;
  for (const std::string& line :
       whole_text::WordListingLines(Utf8Document(lines), Sjis(word), "a:SAKU.TXT", kDay)) {
    listing.push_back(sjis::ToUtf8(line));
  }
  return listing;
}

// Only the occurrence lines.
std::vector<std::string> Occurrences(const std::vector<std::string>& lines,
                                     const std::string& word) {
  std::vector<std::string> listing = Listing(lines, word);
  return {listing.begin() + 3, listing.end() - 4};
}

TEST(DateText, FourDigitYearTwoDigitMonthAndDay) {
  EXPECT_EQ(whole_text::DateText({1995, 3, 14}), "1995-03-14");
  EXPECT_EQ(whole_text::DateText({2026, 12, 1}), "2026-12-01");
}

TEST(WordListingLines, WholeListing) {
  const std::string longRule = "　" + std::string(59, '=') + " ";
  const std::string shortRule = "　" + std::string(50, '=') + " ";
  const std::vector<std::string> expected = {
      longRule,
      "  さくぶんファイルはa:SAKU.TXT  / 1995-03-14 ",
      longRule,
      "  1D  1B " + Spaces(14) + "  ねこ  がいる。ねこだ。" + Spaces(6),
      "  1D  2B " + Spaces(8) + "ねこがいる。  ねこ  だ。" + Spaces(12),
      shortRule,
      "　「ねこ」はぜんぶで 2 ありました．",
      "　( D は「だんらく」、 B は「ぶん」のばんごうです。) ",
      shortRule,
  };
  EXPECT_EQ(Listing({"ねこがいる。ねこだ。", "いぬ"}, "ねこ"), expected);
}

TEST(WordListingLines, WordThatDoesNotOccur) {
  const std::vector<std::string> listing = Listing({"いぬ"}, "ねこ");
  ASSERT_EQ(listing.size(), 7u);
  EXPECT_EQ(listing[4], "　「ねこ」はぜんぶで 0 ありました．");
}

TEST(WordListingLines, OccurrenceLines) {
  struct Case {
    std::vector<std::string> lines;
    std::string word;
    std::vector<std::string> occurrences;
  };
  const std::vector<Case> cases = {
      // At the very end of a paragraph the right context is the added spaces.
      {{"しろいいぬ"}, "いぬ", {"  1D  1B " + Spaces(11) + "しろい  いぬ  " + Spaces(14)}},
      // A paragraph without a sentence end leaves the sentence number as it was.
      {{"あ。いぬ", "いぬ", "いぬ。"},
       "いぬ",
       {"  1D  2B " + Spaces(12) + "あ。  いぬ  " + Spaces(14),
        "  2D  2B " + Spaces(14) + "  いぬ  " + Spaces(14),
        "  3D  2B " + Spaces(14) + "  いぬ  。" + Spaces(13)}},
      // A full stop is counted before it is listed.
      {{"あ。い。"},
       "。",
       {"  1D  2B " + Spaces(13) + "あ  。  い。" + Spaces(13),
        "  1D  3B " + Spaces(11) + "あ。い  。  " + Spaces(15)}},
      // The added spaces complete a word that ends in a full-width space.
      {{"おわり。"}, "。　", {"  1D  2B " + Spaces(11) + "おわり  。　  " + Spaces(14)}},
      // A word of 16 characters or more has no right context.
      {{"あいうえおかきくけこさしすせそた"},
       "あいうえおかきくけこさしすせそた",
       {"  1D  1B " + Spaces(14) + "  あいうえおかきくけこさしすせそた  "}},
      // An empty word occurs at every character, all in sentence 1.
      {{"あ。"},
       "",
       {"  1D  1B " + Spaces(14) + "    あ。" + Spaces(14),
        "  1D  1B " + Spaces(13) + "あ    。" + Spaces(15)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front() + " / " + c.word);
    EXPECT_EQ(Occurrences(c.lines, c.word), c.occurrences);
  }
}

// One half-width character among the 15 before the word, not the first of them: the 30 bytes
// of left context begin with the second byte of the first character.
TEST(WordListingLines, LeftContextIsCutByBytes) {
  document::Document document = Utf8Document({"あいうえおかきくけこさしaすせねこ"});
  const std::vector<std::string> listing =
      whole_text::WordListingLines(document, Sjis("ねこ"), "a:SAKU.TXT", kDay);
  const std::string before = Sjis("あいうえおかきくけこさしaすせ");
  ASSERT_EQ(listing.size(), 8u);
  EXPECT_EQ(listing[3],
            "  1D  1B " + before.substr(1) + "  " + Sjis("ねこ") + "  " + Sjis(Spaces(14)));
}

// A word whose last byte is a lead byte matches the bytes of a full-width character's first
// half, but is not the character: no occurrence.
TEST(WordListingLines, AWordEndingInALeadByteIsNoHalfOfACharacter) {
  const document::Document document = Utf8Document({"あ", "aあ"});
  for (const std::string word : {"\x82", "a\x82"}) {
    EXPECT_EQ(whole_text::WordListingLines(document, word, "a:SAKU.TXT", kDay).size(), 7u)
        << "no occurrence lines between the three of the head and the four of the foot";
  }
}

TEST(WordListingLines, NumbersOf1000AndMoreShowTheirLastThreeDigits) {
  document::Document document;
  document.LineCount = 1000;
  for (int i = 1; i <= 1000; ++i) document.TextBuffer[i] = Sjis("。");
  document.TextBuffer[1000] += Sjis("ねこ");
  const std::vector<std::string> listing =
      whole_text::WordListingLines(document, Sjis("ねこ"), "a:SAKU.TXT", kDay);
  ASSERT_EQ(listing.size(), 8u);
  EXPECT_EQ(sjis::ToUtf8(listing[3]), "000D001B " + Spaces(13) + "。  ねこ  " + Spaces(14));
}

// Listed, a word that occurs everywhere would give a file larger than any composition: the
// listing stops at the lines a composition file is read with, and still counts every use.
TEST(WordListingLines, ListsNoMoreThanAFileIsReadWithAndCountsEveryUse) {
  std::string paragraph;
  for (int i = 0; i < 100; ++i) paragraph += "ねこ。";
  const std::vector<std::string> lines(30, paragraph);  // 3000 uses
  const std::vector<std::string> listing = Listing(lines, "ねこ");
  ASSERT_EQ(listing.size(), 998u);
  EXPECT_EQ(listing[3].substr(0, 9), "  1D  1B ");
  EXPECT_NE(listing[listing.size() - 3].find("3000"), std::string::npos)
      << listing[listing.size() - 3];
  std::vector<std::string> sjisListing;
  for (const std::string& line : listing) sjisListing.push_back(Sjis(line));
  EXPECT_FALSE(files::ParseComposition(files::FormatComposition(sjisListing)).textBeyondLast);
}

}  // namespace
