// Random compositions through the report and through F3, F4, F5 and the manuscript layout:
// every figure the report gives is the one the analyses give, and what it adds (the kanji listed,
// the narrative and quoted split, the sentences) adds up to those figures.
#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "analysis/characters.h"
#include "analysis/kanji_usage.h"
#include "analysis/kanji_usage_screen.h"
#include "analysis/paragraph_counts.h"
#include "analysis/sentence_endings.h"
#include "genko/manuscript_layout.h"
#include "report/composition_figures.h"
#include "report/figure_names.h"
#include "support/report_word_lists.h"
#include "support/screen_text.h"
#include "support/utf8_document.h"
#include "support/watching_keyboard.h"

namespace {

using analysis::KanjiTable;
using testing_support::RowText;
using testing_support::Sjis;

// Kanji of every grade in both tables, kanji that moved between them, kanji taught at no grade,
// level-2 kanji, kana of the ending classes, every sentence end, brackets and spaces.
const char* const kPool[] = {
    "一", "山", "引", "話", "悪", "和", "愛", "録", "圧", "領", "異", "論", "茨",
    "城", "胃", "亜", "腕", "弌", "々", "あ", "い", "う", "た", "し", "ま", "す",
    "で", "ん", "る", "だ", "よ", "ろ", "な", "さ", "せ", "ょ", "ー", "カ", "。",
    "．", "？", "！", "、", "「", "」", "『", "』", "　", " ",  "a",  "ｱ",  "\t",
};

document::Document RandomDocument(std::mt19937& random) {
  std::uniform_int_distribution<int> lines(1, 12);
  std::uniform_int_distribution<int> length(0, 60);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPool) - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  document::Document document;
  document.LineCount = lines(random);
  for (int line = 1; line <= document.LineCount; ++line) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += Sjis(kPool[pick(random)]);
    if (percent(random) < 5) text += '\x82';  // a lead byte left alone at the line's end
    document.TextBuffer[line] = text;
  }
  return document;
}

std::string Number(long long value) { return " " + std::to_string(value); }

// The F3 result screen for the document, read at the rows the counts stand on.
void ExpectKanjiScreenShows(const document::Document& document, KanjiTable table,
                            const analysis::KanjiUsage& usage) {
  testing_support::WatchedProgram test;
  test.program.document = document;
  test.program.KanjiTableYear = analysis::KanjiTableYear(table);
  test.keyboard.Push({"x"});
  analysis::RunKanjiAnalysis(test.program);
  const screen::Screen& result = test.keyboard.Seen().back();
  for (int grade = 1; grade <= 6; ++grade) {
    EXPECT_EQ(RowText(result, 4 + grade), "   " + Number(grade) + Sjis("ねんせいのかん字は") +
                                              Number(usage.C[grade]) + Sjis("こ ありました。"));
  }
  // The report's two lines of the kanji no grade teaches, under F3's names and by its counts.
  const report::KanjiLine& notTaught = report::KanjiLines()[6];
  const report::KanjiLine& veryDifficult = report::KanjiLines()[7];
  EXPECT_EQ(RowText(result, 11), "    " + Sjis(notTaught.name) + Sjis("が") +
                                     Number(notTaught.Count(usage)) + Sjis("こ ありました。"));
  EXPECT_EQ(RowText(result, 12), "    " + Sjis(veryDifficult.name) + Sjis("は    ") +
                                     Number(veryDifficult.Count(usage)) + Sjis("こ でした。"));
  EXPECT_EQ(RowText(result, 13), Sjis("    もじはぜんぶで") + Number(usage.N) +
                                     Sjis("こで，つかわれているかん字が") + Number(usage.M) +
                                     Sjis("こ。"));
}

void ExpectSameEndings(const analysis::SentenceEndings& a, const analysis::SentenceEndings& b) {
  EXPECT_EQ(a.counts, b.counts);
  EXPECT_EQ(a.plainTally, b.plainTally);
  EXPECT_EQ(a.politeTally, b.politeTally);
}

TEST(ReportFiguresProperty, EqualTheAnalysesOverRandomCompositions) {
  std::mt19937 random(20261221);
  for (int round = 0; round < 150; ++round) {
    const document::Document document = RandomDocument(random);
    const KanjiTable table = round % 2 == 0 ? KanjiTable::Year1989 : KanjiTable::Year2020;
    SCOPED_TRACE(round);
    const report::CompositionFigures f =
        report::AnalyseComposition(document, table, testing_support::ShippedWordLists(), 3);

    // F3, and the kanji listed by class add up to its counts.
    const analysis::KanjiUsage usage = analysis::CountKanjiUsage(document, table);
    EXPECT_EQ(f.kanji.N, usage.N);
    EXPECT_EQ(f.kanji.C, usage.C);
    EXPECT_EQ(f.kanji.shareHundredths, usage.shareHundredths);
    if (round % 10 == 0) ExpectKanjiScreenShows(document, table, f.kanji);
    for (int k = 0; k < 8; ++k) {
      const auto& uses = f.kanjiByClass[k].uses;
      EXPECT_EQ(std::accumulate(uses.begin(), uses.end(), 0LL), usage.C[k]) << "class " << k;
    }

    // The sheets the manuscript layout draws.
    const std::vector<genko::Sheet> sheets = genko::LayOut(document);
    EXPECT_EQ(f.manuscriptSheets, static_cast<int>(sheets.size()));
    EXPECT_EQ(f.manuscriptLines, genko::LinesWritten(sheets));

    // F4: the report lines the screen lists, and the paragraphs named without indentation.
    const analysis::ParagraphStatistics paragraphs = analysis::CountParagraphs(document);
    EXPECT_EQ(analysis::BuildParagraphReport(f.paragraphs),
              analysis::BuildParagraphReport(paragraphs));
    ASSERT_EQ(f.paragraphLines.size(), paragraphs.paragraphs.size());
    long long unindented = 0;
    for (const analysis::ParagraphLine& line : f.paragraphLines) unindented += !line.indented;
    EXPECT_EQ(unindented, paragraphs.unindented);

    // F5, split into narrative and quoted ends that add up to it.
    const analysis::SentenceEndings endings = analysis::CountSentenceEndings(document);
    ExpectSameEndings(f.endings, endings);
    analysis::SentenceEndings sum = f.narrative;
    for (int i = 0; i < analysis::kEndingClassCount; ++i) sum.counts[i] += f.quoted.counts[i];
    sum.plainTally += f.quoted.plainTally;
    sum.politeTally += f.quoted.politeTally;
    ExpectSameEndings(sum, endings);

    // Every ended sentence ends in a sentence end that hands nothing over, and every such end
    // ends one sentence; a sentence without an end is the last of its line.
    long long ends = 0;
    for (int line = 1; line <= document.LineCount; ++line) {
      const auto characters = analysis::SplitCharacters(document.TextBuffer[line]);
      for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool handsOver = i + 1 < characters.size() && analysis::IsPeriod(characters[i + 1]);
        ends += analysis::IsSentenceEnd(characters[i]) && !handsOver;
      }
    }
    long long ended = 0;
    for (std::size_t i = 0; i < f.sentences.size(); ++i) {
      const report::Sentence& s = f.sentences[i];
      const auto characters = analysis::SplitCharacters(document.TextBuffer[s.line]);
      ASSERT_LT(s.end, characters.size());
      EXPECT_EQ(analysis::IsSentenceEnd(characters[s.end]), s.ended);
      EXPECT_LE(s.begin, s.end);
      ended += s.ended;
      if (!s.ended && i + 1 < f.sentences.size()) {
        EXPECT_NE(f.sentences[i + 1].line, s.line);
      }
    }
    EXPECT_EQ(ended, ends);
  }
}

}  // namespace
