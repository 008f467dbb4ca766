#include "analysis/sentence_endings.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "sjis/sjis.h"
#include "support/utf8_document.h"

namespace {

using analysis::CountSentenceEndings;
using analysis::kEndingClasses;
using analysis::SentenceEndings;
using testing_support::Sjis;
using testing_support::Utf8Document;

std::string ClassName(int index) { return std::string(kEndingClasses[index].label); }

// The classes with a count, by label.
std::map<std::string, long long> Found(const SentenceEndings& endings) {
  std::map<std::string, long long> found;
  for (int i = 0; i < analysis::kEndingClassCount; ++i) {
    if (endings.counts[i] > 0) found[ClassName(i)] = endings.counts[i];
  }
  return found;
}

TEST(SentenceEndingClasses, LabelsAreNineColumnsWide) {
  for (const analysis::EndingClass& c : kEndingClasses) {
    EXPECT_EQ(Sjis(c.label).size(), 9u) << c.label;
  }
}

struct EndingCase {
  const char* line;   // UTF-8, one sentence end at its end
  const char* label;  // the class it counts in
  int plain;
  int polite;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.line; }

class SentenceEndingTest : public testing::TestWithParam<EndingCase> {};

TEST_P(SentenceEndingTest, CountsInItsClassAndTally) {
  const EndingCase& c = GetParam();
  const SentenceEndings endings = CountSentenceEndings(Utf8Document({c.line}));
  EXPECT_EQ(Found(endings), (std::map<std::string, long long>{{c.label, 1}}));
  EXPECT_EQ(endings.plainTally, c.plain);
  EXPECT_EQ(endings.politeTally, c.polite);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SentenceEndingTest,
    testing::Values(
        EndingCase{"楽しい。", "い      =", 0, 0}, EndingCase{"行かない。", "ない    =", 1, 0},
        EndingCase{"来てください。", "さい    =", 0, 1}, EndingCase{"思う。", "う      =", 0, 0},
        EndingCase{"晴れるでしょう。", "でしょう=", 0, 1},
        EndingCase{"行きましょう。", "ましょう=", 0, 1}, EndingCase{"見よう。", "よう    =", 1, 0},
        EndingCase{"帰ろう。", "ろう    =", 1, 0}, EndingCase{"話す。", "す      =", 0, 0},
        EndingCase{"本です．", "です    =", 0, 1}, EndingCase{"行きます！", "ます    =", 0, 1},
        EndingCase{"行った。", "た      =", 0, 0}, EndingCase{"雨でした。", "でした  =", 0, 1},
        EndingCase{"行きました？", "ました  =", 0, 1}, EndingCase{"雨だ。", "だ      =", 1, 0},
        EndingCase{"見る。", "る      =", 1, 0}, EndingCase{"本である。", "である  =", 1, 0},
        EndingCase{"勉強する。", "する    =", 1, 0}, EndingCase{"うん。", "ん      =", 0, 0},
        EndingCase{"行きません。", "ません  =", 0, 1}, EndingCase{"雨。", "その他  =", 0, 0},
        // The ending is what stands before the sentence end on its own line.
        EndingCase{"「はい。」", "い      =", 0, 0}, EndingCase{"「はい」。", "その他  =", 0, 0},
        EndingCase{"。", "その他  =", 0, 0}, EndingCase{"よう。", "よう    =", 1, 0},
        EndingCase{"う。", "う      =", 0, 0},
        // Only the four characters before the sentence end count.
        EndingCase{"あでしょう。", "でしょう=", 0, 1}));

TEST(SentenceEndings, TwoSentenceEndsInARowAreTwoEndings) {
  const SentenceEndings endings = CountSentenceEndings(Utf8Document({"ああ。。"}));
  EXPECT_EQ(Found(endings), (std::map<std::string, long long>{{"その他  =", 2}}));
}

// The endings compare whole characters: these end in the bytes of a class ending that lie
// across two characters.
TEST(SentenceEndings, EndingsCompareWholeCharacters) {
  struct Case {
    const char* name;
    std::string line;
    const char* label;
  };
  const Case cases[] = {
      // ≠ (81 82) and the half-width ｢ (A2) end in the bytes of い (82 A2).
      {"last_character", "\x81\x82\xa2\x81\x42", "その他  ="},
      // ≠ (81 82), the half-width ﾅ (C5) and す (82 B7) end in the bytes of です (82 C5 82 B7).
      {"longer_ending", "\x81\x82\xc5\x82\xb7\x81\x42", "す      ="},
  };
  for (const Case& c : cases) {
    document::Document document;
    document.TextBuffer[1] = c.line;
    document.LineCount = 1;
    const SentenceEndings endings = CountSentenceEndings(document);
    EXPECT_EQ(Found(endings), (std::map<std::string, long long>{{c.label, 1}})) << c.name;
    EXPECT_EQ(endings.plainTally + endings.politeTally, 0) << c.name;
  }
}

TEST(SentenceEndings, StylesAreMixedOnlyWhenBothTalliesCount) {
  struct Case {
    std::vector<std::string> lines;
    bool mixed;
  };
  const Case cases[] = {
      {{"本です。", "行きます。"}, false},
      {{"本です。", "行きます。", "雨だ。"}, true},
      {{"行きました。", "行った。"}, false},
      {{"行きました。", "見る。"}, true},
      {{"雨だ。見る！"}, false},
      {{"だんらく", ""}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountSentenceEndings(Utf8Document(c.lines)).Mixed(), c.mixed) << c.lines[0];
  }
}

TEST(SentenceEndings, EveryLineIsSearchedAndOnlyTheDocument) {
  document::Document document = Utf8Document({"行く？", "", "山！川？"});
  document.TextBuffer[4] = Sjis("です。");
  const SentenceEndings endings = CountSentenceEndings(document);
  EXPECT_EQ(Found(endings), (std::map<std::string, long long>{{"その他  =", 3}}));
}

}  // namespace
