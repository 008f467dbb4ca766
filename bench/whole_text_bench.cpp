// The whole-text operations of the special menu over a full document.
#include <benchmark/benchmark.h>

#include <string>

#include "document/document.h"
#include "sjis/message_text.h"
#include "whole_text/paragraph_sort.h"
#include "whole_text/sentence_split.h"
#include "whole_text/word_listing.h"
#include "whole_text/word_replacement.h"

namespace {

// `paragraphs` paragraphs of 200 characters, in sentences of 20 characters, with varied
// first characters so that the sort has work to do.
document::Document FullDocument(int paragraphs) {
  const std::string sentence = sjis::MessageText("きょうはねこといぬとあそびましたよ。");
  const std::string firsts = sjis::MessageText("あいうえおかきくけこさしすせそ");
  document::Document document;
  for (int i = 1; i <= paragraphs; ++i) {
    std::string line = firsts.substr(static_cast<std::size_t>((i * 7) % 15) * 2, 2);
    while (line.size() < 400) line += sentence;
    document.TextBuffer[i] = line.substr(0, 400);
  }
  document.LineCount = paragraphs;
  return document;
}

void BM_ReplaceEverywhere(benchmark::State& state) {
  const document::Document full = FullDocument(document::kLastSlot);
  const std::string oldWord = sjis::MessageText("ねこ");
  const std::string newWord = sjis::MessageText("こねこ");
  for (auto _ : state) {
    document::Document document = full;
    whole_text::ReplaceEverywhere(document, oldWord, newWord);
    benchmark::DoNotOptimize(document.TextBuffer[1]);
  }
  state.counters["limit_time"] = 2;  // ms, every analysis and whole-text operation
}
BENCHMARK(BM_ReplaceEverywhere)->Unit(benchmark::kMillisecond);

// One paragraph of a megabyte, a fifth of it the word replaced: the time grows with the text,
// not with its square. The limit is 50 ms.
void BM_ReplaceInAMegabyteParagraph(benchmark::State& state) {
  const std::string sentence = sjis::MessageText("ねこといぬ。");
  document::Document paragraph;
  paragraph.LineCount = 1;
  while (paragraph.TextBuffer[1].size() + sentence.size() <= 1000000) {
    paragraph.TextBuffer[1] += sentence;
  }
  const std::string oldWord = sjis::MessageText("ねこ");
  const std::string newWord = sjis::MessageText("こねこ");
  for (auto _ : state) {
    document::Document document = paragraph;
    benchmark::DoNotOptimize(whole_text::ReplaceEverywhere(document, oldWord, newWord));
  }
  state.counters["limit_ms"] = 50;
}
BENCHMARK(BM_ReplaceInAMegabyteParagraph)->Unit(benchmark::kMillisecond);

void BM_SortParagraphs(benchmark::State& state) {
  const document::Document full = FullDocument(document::kLastSlot);
  for (auto _ : state) {
    document::Document document = full;
    whole_text::SortByFirstCharacter(document);
    whole_text::MoveLeadingEmptyLinesBehind(document);
    benchmark::DoNotOptimize(document.TextBuffer[1]);
  }
  state.counters["limit_time"] = 2;  // ms, every analysis and whole-text operation
}
BENCHMARK(BM_SortParagraphs)->Unit(benchmark::kMillisecond);

// 100 paragraphs of 10 sentences fill the buffer to its last slot.
void BM_SplitAtSentenceEnds(benchmark::State& state) {
  const document::Document hundred = FullDocument(100);
  for (auto _ : state) {
    document::Document document = hundred;
    benchmark::DoNotOptimize(whole_text::SplitAtSentenceEnds(document));
  }
  state.counters["limit_time"] = 2;  // ms, every analysis and whole-text operation
}
BENCHMARK(BM_SplitAtSentenceEnds)->Unit(benchmark::kMillisecond);

void BM_WordListingLines(benchmark::State& state) {
  const document::Document full = FullDocument(document::kLastSlot);
  const std::string word = sjis::MessageText("ねこ");
  for (auto _ : state) {
    benchmark::DoNotOptimize(whole_text::WordListingLines(full, word, "a:SAKU.TXT", {1995, 3, 14}));
  }
  state.counters["limit_time"] = 5;  // ms, with 11,000 hits
}
BENCHMARK(BM_WordListingLines)->Unit(benchmark::kMillisecond);

}  // namespace
