// The three analyses and the word count over a full document: 1000 paragraphs of 200
// characters.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/kanji_usage.h"
#include "analysis/paragraph_counts.h"
#include "analysis/sentence_endings.h"
#include "commands/word_occurrences.h"
#include "sjis/sjis.h"

namespace {

// Sentences a child might write, with kanji of several grades, kana and every sentence end.
const char* const kSentences[] = {
    "　きょうは学校で運動会がありました。",
    "ぼくは赤組で、つなひきに出ました。",
    "みんなで力を合わせて引っぱったので、勝つことができたのです！",
    "お母さんがお弁当を作ってくれました．",
    "来年もがんばりたいと思う。",
    "先生は「よくがんばったね。」と言った。",
    "どうしてあんなに速く走れるのだろう？",
};

document::Document FullDocument() {
  std::string text;
  for (const char* sentence : kSentences) text += sjis::FromUtf8(sentence).value();
  while (sjis::CountChars(text) < 2 * 200) text += text;
  const std::string paragraph(sjis::CutToBytes(text, 400));
  document::Document document;
  for (int line = 1; line <= document::kLastSlot; ++line) document.TextBuffer[line] = paragraph;
  document.LineCount = document::kLastSlot;
  return document;
}

void BM_KanjiUsage(benchmark::State& state) {
  const document::Document document = FullDocument();
  for (auto _ : state) benchmark::DoNotOptimize(analysis::CountKanjiUsage(document));
  state.counters["limit_time"] = 2;  // ms, every analysis and whole-text operation
}
BENCHMARK(BM_KanjiUsage)->Unit(benchmark::kMillisecond);

void BM_ParagraphStatistics(benchmark::State& state) {
  const document::Document document = FullDocument();
  for (auto _ : state) {
    benchmark::DoNotOptimize(analysis::BuildParagraphReport(analysis::CountParagraphs(document)));
  }
  state.counters["limit_time"] = 2;  // ms, every analysis and whole-text operation
}
BENCHMARK(BM_ParagraphStatistics)->Unit(benchmark::kMillisecond);

void BM_SentenceEndings(benchmark::State& state) {
  const document::Document document = FullDocument();
  for (auto _ : state) benchmark::DoNotOptimize(analysis::CountSentenceEndings(document));
  state.counters["limit_time"] = 2;  // ms, every analysis and whole-text operation
}
BENCHMARK(BM_SentenceEndings)->Unit(benchmark::kMillisecond);

void BM_WordCount(benchmark::State& state) {
  const document::Document document = FullDocument();
  const std::string word = sjis::FromUtf8("がんばった").value();
  for (auto _ : state) benchmark::DoNotOptimize(commands::CountOccurrences(document, word));
  state.counters["limit_time"] = 2;  // ms, every analysis and whole-text operation
}
BENCHMARK(BM_WordCount)->Unit(benchmark::kMillisecond);

}  // namespace
