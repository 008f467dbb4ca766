/*
 * Runs report::AnalyseComposition over tiny compositions and compares the stretches of text that
 * one check marks with those expected. Each row of kCases goes through FindingsOf, which keeps the
 * findings of that row's check and cuts the marked characters out of the Unicode lines, so a
 * failure shows text instead of positions. Findings of other checks are dropped, so a row proves
 * nothing about them. Two further tests call SentenceLimit and ParseWordList directly.
 */
#include "report/checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "report/composition_figures.h"
#include "report/unicode_lines.h"
#include "support/report_word_lists.h"
#include "support/utf8_document.h"

namespace {

using report::Check;
using testing_support::ShippedWordLists;
using testing_support::Utf8Document;

struct Found {
  Check kind;
  std::string text;  // the characters marked, UTF-8
  // EXPECT_EQ on two vectors of Found needs this; kind and text must both agree.
  bool operator==(const Found&) const = default;
};

// googletest prints a Found through this when a comparison fails. The check's number is the index
// into kChecks, so that table must stand in the order of the enum.
std::ostream& operator<<(std::ostream& out, const Found& found) {
  return out << report::kChecks[static_cast<int>(found.kind)].key << ":" << found.text;
}

// The findings of one check in a composition, each with the characters it marks.
std::vector<Found> FindingsOf(Check kind, const std::vector<std::string>& lines,
                              std::optional<int> grade = std::nullopt) {
  const report::CompositionFigures figures = report::AnalyseComposition(
      Utf8Document(lines), analysis::KanjiTable::Year1989, ShippedWordLists(), grade);
  std::vector<Found> found;
  for (const report::Finding& finding : figures.findings) {
    if (finding.kind != kind) continue;
    // Lines count from 1 in a finding and from 0 in the vector. begin and length count UTF-32
    // characters: けど in 行ったけど、 is begin 3, length 2.
    found.push_back({kind, report::Utf8Of(std::u32string_view(figures.lines[finding.line - 1])
                                              .substr(finding.begin, finding.length))});
  }
  return found;
}

struct Case {
  const char* name;
  Check kind;
  std::vector<std::string> lines;
  std::vector<std::string> marked;  // empty: a near-miss that must not be flagged
  // Without a grade the sentence limit is 60, so the 41 of k41 pass.
  std::optional<int> grade = std::nullopt;
};

// 41 kana, 10 + 10 + 10 + 11, one over the limit of 40 for grade 2. The 、 and the 。 are not in
// that number; with them the line has 43 characters.
const std::string k41 =
    std::string(
        "あいうえおかきくけこ、さしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりる") +
    "。";

// Copies k41, so it must stay below it: constants built at run time in one file are initialised in
// the order of their definition.
const Case kCases[] = {
    // Word lists: true hits and the longer words that hold them.
    {"spoken ちょっと", Check::SpokenForm, {"ちょっとこわかった。"}, {"ちょっと"}},
    {"spoken けど", Check::SpokenForm, {"行ったけど、いなかった。"}, {"けど"}},
    {"spoken けど inside やけど", Check::SpokenForm, {"手をやけどした。"}, {}},
    {"spoken けれど is written language", Check::SpokenForm, {"行ったけれど、いなかった。"}, {}},
    {"spoken とかげ is an animal", Check::SpokenForm, {"とかげを見た。"}, {}},
    {"spoken in speech is speech", Check::SpokenForm, {"「すごくきれい。」と言った。"}, {}},
    {"spoken two in one sentence",
     Check::SpokenForm,
     {"すごくちょっとだけ。"},
     {"すごく", "ちょっと"}},
    {"doubled 一番最初", Check::DoubledExpression, {"一番最初に着いた。"}, {"一番最初"}},
    {"doubled 後で後悔", Check::DoubledExpression, {"後で後悔した。"}, {"後で後悔"}},
    {"doubled 最初 alone", Check::DoubledExpression, {"最初に着いた。"}, {}},
    // ら-dropping: the potential without ら, and the forms that are right.
    {"ra 見れる", Check::RaDropping, {"星が見れる。"}, {"見れる"}},
    {"ra 来れない", Check::RaDropping, {"あしたは来れない。"}, {"来れない"}},
    {"ra 食べれました", Check::RaDropping, {"ぜんぶ食べれました。"}, {"食べれました"}},
    {"ra 見られる is right", Check::RaDropping, {"星が見られる。"}, {}},
    {"ra 見れば is the conditional", Check::RaDropping, {"空を見れば分かる。"}, {}},
    {"ra 入れる is another verb", Check::RaDropping, {"箱に入れる。"}, {}},
    // Sentence length, by the grade's limit (41 counted characters here).
    {"long for grade 2", Check::LongSentence, {k41}, {k41}, 2},
    {"not long for grade 6", Check::LongSentence, {k41}, {}, 6},
    {"not long without a grade", Check::LongSentence, {k41}, {}},
    // 読点: four or more, or none in a sentence of thirty characters or more.
    {"four commas", Check::ManyCommas, {"あ、い、う、え、お。"}, {"あ、い、う、え、お。"}},
    {"three commas", Check::ManyCommas, {"あ、い、う、え。"}, {}},
    // (the 。 counts among the characters)
    {"no comma in 30",
     Check::NoComma,
     {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへ。"},
     {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへ。"}},
    {"no comma in 29 is short",
     Check::NoComma,
     {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふ。"},
     {}},
    // Endings: the third in a row and after; quoted sentences do not break or count.
    {"three ました",
     Check::RepeatedEnding,
     {"起きました。食べました。行きました。"},
     {"行きました。"}},
    {"two ました", Check::RepeatedEnding, {"起きました。食べました。行った。"}, {}},
    {"ました over lines and quotes",
     Check::RepeatedEnding,
     {"起きました。「はい。」", "食べました。行きました。"},
     {"行きました。"}},
    {"three その他 are no ending", Check::RepeatedEnding, {"えっ。わあ。へえ。"}, {}},
    // Openers: the same one within the two sentences before.
    {"そして twice", Check::RepeatedOpener, {"そして、行った。そして、見た。"}, {"そして"}},
    {"そして after one between",
     Check::RepeatedOpener,
     {"そして、行った。山だ。そして、見た。"},
     {"そして"}},
    {"そして after two between",
     Check::RepeatedOpener,
     {"そして、行った。山だ。川だ。そして、見た。"},
     {}},
    {"それから is not それ", Check::RepeatedOpener, {"それから行った。それで見た。"}, {}},
    {"あとで is not あと", Check::RepeatedOpener, {"あと、行った。あとで見た。"}, {}},
};

TEST(ReportChecks, TrueHitsAndNearMisses) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<Found> expected;
    for (const std::string& text : c.marked) expected.push_back({c.kind, text});
    // The vectors must agree in length and order, so a finding too many fails as well as one too
    // few. An empty `marked` demands no finding at all.
    EXPECT_EQ(FindingsOf(c.kind, c.lines, c.grade), expected);
  }
}

// The limit rises by ten every two grades, and a missing grade gets the same 60 as grade 5.
TEST(ReportChecks, SentenceLimitsByGrade) {
  EXPECT_EQ(report::SentenceLimit(1), 40);
  EXPECT_EQ(report::SentenceLimit(2), 40);
  EXPECT_EQ(report::SentenceLimit(3), 50);
  EXPECT_EQ(report::SentenceLimit(4), 50);
  EXPECT_EQ(report::SentenceLimit(5), 60);
  EXPECT_EQ(report::SentenceLimit(std::nullopt), 60);
}

TEST(ReportWordList, CommentsAdviceExceptionsAndAWordWithoutShiftJisForm) {
  report::WordListError error;
  // The first word of a line is the one to flag and the next its advice; # starts a comment even
  // after them, an empty line is skipped, and ! makes the word an exception.
  const auto list = report::ParseWordList("# note\nけど  けれど # why\n\n!やけど\n", error);
  ASSERT_TRUE(list);
  // Asserted, not expected, because the next lines read element 0.
  ASSERT_EQ(list->words.size(), 1u);
  EXPECT_EQ(list->words[0].word, U"けど");
  EXPECT_EQ(list->words[0].advice, "けれど");
  ASSERT_EQ(list->exceptions.size(), 1u);
  EXPECT_EQ(list->exceptions[0], U"やけど");
  EXPECT_FALSE(report::ParseWordList("けど\n😀\n", error));
  EXPECT_EQ(error.line, 2);
}

}  // namespace
