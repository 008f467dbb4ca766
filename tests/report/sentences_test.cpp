#include "report/sentences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/sentence_endings.h"
#include "report/unicode_lines.h"
#include "support/utf8_document.h"

namespace {

struct Expected {
  std::string text;
  bool quoted;
  std::string ending;  // the class's ending, "" for その他
};

std::vector<Expected> SentencesOf(const std::vector<std::string>& lines) {
  const document::Document document = testing_support::Utf8Document(lines);
  const std::vector<std::u32string> unicode = report::UnicodeLines(document);
  std::vector<Expected> found;
  for (const report::Sentence& s :
       report::FindSentences(unicode, analysis::FindSentenceEnds(document)).sentences) {
    // s.end is the index of the last character, hence the + 1. In 「行くよ。」と the quoted sentence
    // begins at 1 and ends at 4, which gives 4 characters.
    found.push_back(
        {report::Utf8Of(
             std::u32string_view(unicode[s.line - 1]).substr(s.begin, s.end - s.begin + 1)),
         s.quoted, std::string(analysis::kEndingClasses[s.endingClass].ending)});
  }
  return found;
}

TEST(ReportSentences, NarrativeHoldsItsQuotesAndQuotedSentencesStandApart) {
  const struct {
    std::vector<std::string> lines;
    std::vector<Expected> sentences;
  } cases[] = {
      {{"　山へ行きました。海も見ました。"},
       {{"山へ行きました。", false, "ました"}, {"海も見ました。", false, "ました"}}},
      {{"「行くよ。」と母が言いました。"},
       {{"行くよ。", true, ""}, {"「行くよ。」と母が言いました。", false, "ました"}}},
      {{"『そうだ。行こう。』"}, {{"そうだ。", true, "だ"}, {"行こう。", true, "う"}}},
      // An end before 。 hands the sentence over; a closing word is no sentence.
      {{"えっ！？と思った。。", "おわり"},
       {{"えっ！", false, ""}, {"？", false, ""}, {"と思った。。", false, ""}}},
      // Text after a paragraph's last end is a sentence, classed by its ending; narrative when
      // a letter stands outside brackets, else quoted; a title, a name and verse hold none.
      {{"えんそく", "　　　やまだ　はなこ", "　山へ行きました。海も見ました",
        "「先に行くね。」と母が言った", "　「わかった"},
       {{"山へ行きました。", false, "ました"},
        {"海も見ました", false, "ました"},
        {"先に行くね。", true, ""},
        {"「先に行くね。」と母が言った", false, "た"},
        {"「わかった", true, "た"}}},
      {{"　山へ行きました。", "やまは　たかい", "そらは　あおい", "", "おにぎりがおいしかった"},
       {{"山へ行きました。", false, "ました"}, {"おにぎりがおいしかった", false, "た"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.front());
    const std::vector<Expected> found = SentencesOf(c.lines);
    ASSERT_EQ(found.size(), c.sentences.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].text, c.sentences[i].text);
      EXPECT_EQ(found[i].quoted, c.sentences[i].quoted) << found[i].text;
      EXPECT_EQ(found[i].ending, c.sentences[i].ending) << found[i].text;
    }
  }
}

}  // namespace
