/*
 * Runs short Japanese compositions through the whole report analysis and compares the characters a
 * check marks with those a table row expects, then tries the sentence limits and the word-list
 * parser directly. Rows go from kCases through FindingsOf, which analyses the lines with the
 * shipped word lists, keeps one check's findings and turns their positions back into text. A row
 * can therefore depend on those lists as well as on the code, and an edit to them can change a
 * result here. The word-list tests parse small lists of their own and have no such tie.
 */
#include "report/checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "report/composition_figures.h"
#include "report/unicode_lines.h"
#include "support/report_word_lists.h"
#include "support/utf8_document.h"

namespace {

using report::Check;
using testing_support::ShippedWordLists;
using testing_support::Utf8Document;

// A finding reduced to what a row can state: its check and the marked text, without line or
// column. Two hits on the same word in one composition therefore compare equal, and their number
// tells them apart from one.
struct Found {
  Check kind;
  std::string text;  // the characters marked, UTF-8
  // EXPECT_EQ on two vectors of Found compares element by element through this.
  bool operator==(const Found&) const = default;
};

// Lets gtest print a mismatch as the check's key and the text. The kind's numeric value is used as
// an index, so kChecks must keep the order of the Check enumerators.
std::ostream& operator<<(std::ostream& out, const Found& found) {
  return out << report::kChecks[static_cast<int>(found.kind)].key << ":" << found.text;
}

// The findings of one check in a composition, each with the characters it marks.
std::vector<Found> FindingsOf(Check kind, const std::vector<std::string>& lines,
                              std::optional<int> grade = std::nullopt) {
  // The whole analysis runs, not the one check alone, so a row goes through the same path as a
  // real composition. The grade matters to checks whose limits depend on it; nullopt stands for a
  // composition of unknown grade.
  const report::CompositionFigures figures = report::AnalyseComposition(
      Utf8Document(lines), analysis::KanjiTable::Year1989, ShippedWordLists(), grade);
  std::vector<Found> found;
  for (const report::Finding& finding : figures.findings) {
    // A sample sentence may well trip other checks too, such as a missing comma in a row about
    // spoken words. Those findings are dropped here, so a row speaks for its own check and says
    // nothing about the rest.
    if (finding.kind != kind) continue;
    // Lines are numbered from 1, hence the - 1, while begin is an offset from 0. Both begin and
    // length count UTF-32 characters, so the piece must be cut out before it is converted to
    // UTF-8, where a kana takes three bytes.
    found.push_back({kind, report::Utf8Of(std::u32string_view(figures.lines[finding.line - 1])
                                              .substr(finding.begin, finding.length))});
  }
  // The order of the analysis is kept, and the rows rely on it.
  return found;
}

// One row of the table: the composition's lines, the check to look at and the texts it must mark,
// in the order the findings come.
struct Case {
  const char* name;
  Check kind;
  std::vector<std::string> lines;
  std::vector<std::string> marked;  // empty: a near-miss that must not be flagged
  // Comes last with a default, so that rows which don't depend on the grade can leave it out.
  std::optional<int> grade = std::nullopt;
};

// 41 kana with one comma and a full stop: one kana past the limit of 40 for grade 2, and well
// under the 60 that holds without a grade. It has to stay above kCases, which copies it while
// being initialised; within one file that happens in order of definition.
const std::string k41 =
    std::string(
        "あいうえおかきくけこ、さしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりる") +
    "。";

// Many rows pair a hit with its nearest miss, which shows where a rule's edge lies. For NoComma,
// 29 kana and the 。 make 30 and are flagged; 28 and the 。 make 29 and are not. A run of endings is
// a single finding: five sentences in ました give just あ、起きました。, the first of them. A bracket closed
// by the wrong kind gives two findings, one from the open 「 to the end of its line and one for the
// 』 that closes nothing.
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
     {"すっごくちょっとだけ。"},
     {"すっごく", "ちょっと"}},
    {"spoken すごい before an adjective, not before a noun nor as すごく",
     Check::SpokenForm,
     {"すごい楽しかった。すごいおおきな犬だ。すごい人だ。すごいはやさだ。すごいたからものだ。",
      "すごくきれいだ。先生はすごい。"},
     {"すごい", "すごい"}},
    {"spoken 超 before an adjective, not in 超える",
     Check::SpokenForm,
     {"超楽しい。ちょーはやい。山を超える。超特急に乗った。"},
     {"超", "ちょー"}},
    {"spoken 〜てる and 〜てた after any verb",
     Check::SpokenForm,
     {"本をしらべてる。ふくを着がえてた。", "まどを開けてる。"},
     {"てる", "てた", "てる"}},
    {"spoken 〜てく and 〜とく before an end, not 〜てくる nor やっと",
     Check::SpokenForm,
     {"本を持ってく。宿題をやっとくよ。よくわかんない。",
      "本を持ってくる。手紙を持ってください。やっときた。"},
     {"ってく", "っとく", "わかんない"}},
    {"spoken 〜てます in polite writing",
     Check::SpokenForm,
     {"毎日練習してます。ずっと待ってました。川で遊んでました。"},
     {"てます", "ってました", "んでました"}},
    {"spoken verbs that end in てる, and て before a word in た",
     Check::SpokenForm,
     {"ごみをすてる。なえを育てた。ボールを打てる。しあいに勝てた。本を読んでてたのしかった。",
      "ごみを捨てます。ちゃんと待てました。弟をおだてる。", "見てたいへんだった。"},
     {}},
    {"doubled 一番最初", Check::DoubledExpression, {"一番最初に着いた。"}, {"一番最初"}},
    {"doubled 後で後悔", Check::DoubledExpression, {"後で後悔した。"}, {"後で後悔"}},
    {"doubled 最初 alone", Check::DoubledExpression, {"最初に着いた。"}, {}},
    // ら-dropping: the potential without ら, and the forms that are right.
    {"ra 見れる", Check::RaDropping, {"星が見れる。"}, {"見れる"}},
    {"ra without 。", Check::RaDropping, {"女の子が出れないんです"}, {"出れない"}},
    {"ra 来れない", Check::RaDropping, {"あしたは来れない。"}, {"来れない"}},
    {"ra 食べれました", Check::RaDropping, {"ぜんぶ食べれました。"}, {"食べれました"}},
    {"ra 見られる is right", Check::RaDropping, {"星が見られる。"}, {}},
    {"ra 見れば is the conditional", Check::RaDropping, {"空を見れば分かる。"}, {}},
    {"ra 入れる is another verb", Check::RaDropping, {"箱に入れる。"}, {}},
    // Any kanji with the last kana of an ichidan stem before れ, listed or not.
    {"ra unlisted ichidan verbs",
     Check::RaDropping,
     {"問題を調べれた。服を着替えれない。毎朝起きれる。電車から降りれなかった。"},
     {"調べれた", "着替えれない", "起きれる", "降りれなかった"}},
    {"ra endings",
     Check::RaDropping,
     {"起きれなくて、寝れず、出れそうもない。起きれれば、食べれませんでした。"},
     {"起きれなく", "寝れず", "出れそう", "起きれれば", "食べれません"}},
    {"ra hiragana stems",
     Check::RaDropping,
     {"ねれなかった。これる。でれます。たべれる。みつけれた。"},
     {"ねれなかった", "これる", "でれます", "たべれる", "みつけれた"}},
    {"ra godan potentials and other verbs are right",
     Check::RaDropping,
     {"取れる。帰れる。走れる。切れる。知れる。入れる。書ける。離れる。忘れる。流れる。"
      "晴れる。生まれる。慣れる。見れば。これから。これら。それる。くれる。かもしれない。"},
     {}},
    {"ra godan potentials with れ added are no ra-dropping",
     Check::RaDropping,
     {"本が読めれる。話せれない。行けれる。混じれる。"},
     {}},
    {"ra the stem after a particle is no stem",
     Check::RaDropping,
     {"手にいれる。気にいれない。高ければ行く。"},
     {}},
    // Sentence length, by the grade's limit (41 counted characters here).
    {"long for grade 2", Check::LongSentence, {k41}, {k41}, 2},
    {"not long for grade 6", Check::LongSentence, {k41}, {}, 6},
    {"not long without a grade", Check::LongSentence, {k41}, {}},
    // Words stand as words: not inside a longer word, not run on into a small kana, not after
    // the っ of the word before.
    {"spoken いっぱい inside せいいっぱい", Check::SpokenForm, {"せいいっぱい走った。"}, {}},
    {"spoken あっち inside あっちゃん", Check::SpokenForm, {"あっちゃんと遊んだ。"}, {}},
    {"spoken とか after ずっ", Check::SpokenForm, {"ずっとかんがえた。"}, {}},
    {"spoken とか after a word", Check::SpokenForm, {"本とかゲームを買った。"}, {"とか"}},
    {"doubled with a gap", Check::DoubledExpression, {"約十分ぐらい待った。"}, {"約十分ぐらい"}},
    {"doubled gap stops at a comma", Check::DoubledExpression, {"約十分、ぐらい。"}, {}},
    {"doubled gap begins with a number", Check::DoubledExpression, {"約束をしたぐらいだ。"}, {}},
    {"doubled running on", Check::DoubledExpression, {"まだ未完成だ。"}, {"まだ未"}},
    {"ra in hiragana", Check::RaDropping, {"ほしがみれなくて、ざんねんだった。"}, {"みれなく"}},
    {"ra stem inside a compound", Check::RaDropping, {"花見れんしゅう。"}, {}},
    // 読点: four or more, not counting those of speech and of a list's items.
    {"four commas",
     Check::ManyCommas,
     {"朝、顔をあらって、はをみがいて、ごはんを食べて、学校へ行った。"},
     {"朝、顔をあらって、はをみがいて、ごはんを食べて、学校へ行った。"}},
    {"three commas", Check::ManyCommas, {"朝、顔をあらって、はをみがいて、出かけた。"}, {}},
    {"commas of a list",
     Check::ManyCommas,
     {"りんご、みかん、ぶどう、バナナ、メロンを買った。"},
     {}},
    {"commas of numbered items",
     Check::ManyCommas,
     {"材料は(1)小麦粉、(2)牛乳、(3)ショートニング、(4)バター、(5)砂糖である。"},
     {}},
    {"commas of speech", Check::ManyCommas, {"母が、「あ、い、う、え、お。」と、言った。"}, {}},
    // (the 。 counts among the characters)
    {"no comma in 30",
     Check::NoComma,
     {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへ。"},
     {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへ。"}},
    {"no comma in 29 is short",
     Check::NoComma,
     {"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふ。"},
     {}},
    // Endings: one finding for a run of three or more, on its first sentence; quoted sentences
    // do not break or count; た and だ are one ending.
    {"three ました",
     Check::RepeatedEnding,
     {"起きました。食べました。行きました。"},
     {"起きました。"}},
    {"two ました", Check::RepeatedEnding, {"起きました。食べました。行った。"}, {}},
    {"ました over lines and quotes",
     Check::RepeatedEnding,
     {"起きました。「はい。」", "食べました。行きました。"},
     {"起きました。"}},
    {"five ました are one run",
     Check::RepeatedEnding,
     {"あ、起きました。食べました。行きました。見ました。帰りました。"},
     {"あ、起きました。"}},
    {"た and だ", Check::RepeatedEnding, {"走った。転んだ。言った。"}, {"走った。"}},
    {"plain endings by their last sound",
     Check::RepeatedEnding,
     {"犬がいる。十さいになる。うれしそうにする。", "雨がふらない。さびしい。もうない。"},
     {"犬がいる。", "雨がふらない。"}},
    {"polite endings stay apart",
     Check::RepeatedEnding,
     {"ねこです。よく食べます。かわいいです。"},
     {}},
    {"three その他 are no ending", Check::RepeatedEnding, {"えっ。わあ。へえ。"}, {}},
    // Openers: the same one within the two sentences before, as a whole word.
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
    {"それでも is not それで", Check::RepeatedOpener, {"それで、行った。それでも見た。"}, {}},
    {"あとで is not あと", Check::RepeatedOpener, {"あと、行った。あとで見た。"}, {}},
    // Style: plain past and 〜う among polite, with final particles; speech left out.
    {"plain past among polite",
     Check::MixedStyle,
     {"起きました。顔をあらいました。学校へ行った。"},
     {"学校へ行った。"}},
    {"polite with a particle among plain",
     Check::MixedStyle,
     {"起きた。楽しいですね。行った。"},
     {"楽しいですね。"}},
    {"plain speech in polite narrative",
     Check::MixedStyle,
     {"「行こう。」と言いました。帰りました。"},
     {}},
    {"a wish said to oneself", Check::MixedStyle, {"行きました。見ました。また行きたいな。"}, {}},
    {"a cry drawn out or short is of neither style, a plain sentence with ！ is plain",
     Check::MixedStyle,
     {"走りました。やったー！できた！勝ちました。やったー。とても楽しかった！"},
     {"とても楽しかった！"}},
    {"polite endings a teacher reads as polite",
     Check::MixedStyle,
     {"雨でしたが、行きました。楽しかったと思います。なぜでしょうか。好きなのです。",
      "行くんです。楽しいですね。見ませんでした。"},
     {}},
    // The 。 at a paragraph's end; titles, names and verse need none.
    {"no 。 at the end",
     Check::MissingPeriod,
     {"えんそく", "　山へ行きました。楽しかったです"},
     {"楽しかったです"}},
    {"a title and a name",
     Check::MissingPeriod,
     {"えんそく", "　　　　　やまだ　はなこ", "　山へ行きました。"},
     {}},
    {"verse", Check::MissingPeriod, {"　山へ行きました。", "やまは　たかい", "そらは　あおい"}, {}},
    {"a paragraph after verse, indented as paragraphs are",
     Check::MissingPeriod,
     {"　山へ行きました。", "やまは　たかい", "そらは　あおい", "　また行きたいです"},
     {"また行きたいです"}},
    {"speech without 。", Check::MissingPeriod, {"　山へ行きました。", "「やっほう」"}, {}},
    {"trailing off", Check::MissingPeriod, {"　山へ行きました。そして……"}, {}},
    {"a text of one line",
     Check::MissingPeriod,
     {"これは句点がありません"},
     {"これは句点がありません"}},
    {"a title over a text without any 。",
     Check::MissingPeriod,
     {"えんそく", "　山へ行ってたのしかった"},
     {"山へ行ってたのしかった"}},
    {"lines apart",
     Check::MissingPeriod,
     {"ありません", "", "ありません"},
     {"ありません", "ありません"}},
    {"unclosed 「", Check::UnclosedQuote, {"　「行こう。と言った。"}, {"「行こう。と言った。"}},
    {"closed 「", Check::UnclosedQuote, {"　「行こう。」と言った。"}, {}},
    {"unclosed （ and 『",
     Check::UnclosedQuote,
     {"　山（高尾山へ行った。", "　『ごんぎつね。を読んだ。"},
     {"（高尾山へ行った。", "『ごんぎつね。を読んだ。"}},
    {"a closing bracket that closes nothing",
     Check::UnclosedQuote,
     {"　行こう。」と言った。楽しかった）。"},
     {"」", "）"}},
    {"brackets nested and closed",
     Check::UnclosedQuote,
     {"　「『ごん』（きつね）だ。」と言った。"},
     {}},
    {"speech run on into the next line is one finding, on its 「",
     Check::UnclosedQuote,
     {"　母が「あのね、", "　きょうはね。」と言った。"},
     {"「あのね、"}},
    {"a bracket closed by the other kind",
     Check::UnclosedQuote,
     {"　「行こう。』と言った。"},
     {"「行こう。』と言った。", "』"}},
};

// All rows share this one test, so the trace with the row's name is what tells which of them
// failed. EXPECT rather than ASSERT lets the remaining rows run after a failure.
TEST(ReportChecks, TrueHitsAndNearMisses) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<Found> expected;
    // The kind is the same on both sides, since FindingsOf filters by it; what is really compared
    // is the texts, their number and their order.
    for (const std::string& text : c.marked) expected.push_back({c.kind, text});
    // For a near-miss, expected is empty and the check must have found nothing at all in the text.
    EXPECT_EQ(FindingsOf(c.kind, c.lines, c.grade), expected);
  }
}

// The limit rises by ten characters every two grades: 40 for grades 1 and 2, 50 for 3 and 4, then
// 60.
TEST(ReportChecks, SentenceLimitsByGrade) {
  EXPECT_EQ(report::SentenceLimit(1), 40);
  EXPECT_EQ(report::SentenceLimit(2), 40);
  EXPECT_EQ(report::SentenceLimit(3), 50);
  EXPECT_EQ(report::SentenceLimit(4), 50);
  EXPECT_EQ(report::SentenceLimit(5), 60);
  // With no grade known, the most lenient limit applies, so a composition isn't faulted by a
  // stricter grade's measure.
  EXPECT_EQ(report::SentenceLimit(std::nullopt), 60);
}

// A list line holds a word and, after spaces, the advice for it; a line that begins with ! holds
// an exception. Parsing gives either a whole list or an error with its line, never both.
TEST(ReportWordList, CommentsAdviceExceptionsAndAWordWithoutShiftJisForm) {
  // Tries a comment on its own line and one after an entry, two spaces before the advice, and an
  // empty line. The advice must come out as けれど, without the note or the spaces around it.
  const auto parsed = report::ParseWordList("# note\nけど  けれど # why\n\n!やけど\n");
  const auto* list = std::get_if<report::WordList>(&parsed);
  // The pointer is null if the parser returned an error, so the test has to stop here before list
  // is used.
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->words.size(), 1u);
  EXPECT_EQ(list->words[0].word, U"けど");
  EXPECT_EQ(list->words[0].advice, "けれど");
  ASSERT_EQ(list->exceptions.size(), 1u);
  EXPECT_EQ(list->exceptions[0], U"やけど");
  // やけど is written without a closing …, so it counts as a plain exception and not an open one.
  EXPECT_TRUE(list->openExceptions.empty());
  const auto refused = report::ParseWordList("けど\n😀\n");
  ASSERT_TRUE(std::holds_alternative<report::WordListError>(refused));
  EXPECT_EQ(std::get<report::WordListError>(refused).line, 2);
}

// An open exception is written with a closing …, which is cut off when it is stored. It serves for
// word beginnings: 捨て ends before the る of 捨てる, so it could not cover the hit てる whole, yet the
// hit starts inside it and is dropped.
TEST(ReportWordList, AnOpenExceptionHoldsTheHitsThatBeginInsideIt) {
  const auto parsed = report::ParseWordList("てる\n!捨て…\n");
  const auto* list = std::get_if<report::WordList>(&parsed);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->openExceptions.size(), 1u);
  EXPECT_EQ(list->openExceptions[0], U"捨て");
  // Counted from 0, てる stands at 4 in 捨てる and at 8 in 見てる. The exception 捨て covers 3 and 4, so the
  // first hit falls away and the one at 8 stays.
  const auto hits = report::FindWords(*list, U"ごみを捨てる。見てる。");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].begin, 8u);
}

// A + joins a word to the text that must come right after it, so that すごい can be listed for use
// before 楽し alone. Advice may still follow after a space, as とても does here.
TEST(ReportWordList, WhatMustFollowIsPartedByAPlusAndNeverEmpty) {
  const auto parsed = report::ParseWordList("すごい+楽し とても\n");
  const auto* list = std::get_if<report::WordList>(&parsed);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->words.size(), 1u);
  EXPECT_EQ(list->words[0].word, U"すごい");
  // The part after the + ends at the space, so the advice is not taken into it.
  EXPECT_EQ(list->words[0].next, U"楽し");
  for (const char* wrong : {"すごい+\n", "+楽し\n"}) {
    SCOPED_TRACE(wrong);
    const auto refused = report::ParseWordList(wrong);
    ASSERT_TRUE(std::holds_alternative<report::WordListError>(refused));
    EXPECT_EQ(std::get<report::WordListError>(refused).line, 1);
  }
}

}  // namespace
