// Conversion between Shift-JIS and UTF-8, as the replay snapshots and the input method use it.
#include <benchmark/benchmark.h>

#include <string>

#include "sjis/message_text.h"
#include "sjis/sjis.h"

namespace {

// A paragraph of 200 characters mixing kana, kanji, punctuation and ASCII.
std::string Paragraph() {
  const std::string piece = sjis::MessageText("きょうは学校でともだちとあそびました。ABC　１２３");
  std::string text;
  while (sjis::CountChars(text) < 200) text += piece;
  return std::string(sjis::CutToBytes(text, 400));
}

void BM_ToUtf8(benchmark::State& state) {
  const std::string text = Paragraph();
  for (auto _ : state) benchmark::DoNotOptimize(sjis::ToUtf8(text));
}
BENCHMARK(BM_ToUtf8);

void BM_FromUtf8(benchmark::State& state) {
  const std::string utf8 = sjis::ToUtf8(Paragraph());
  for (auto _ : state) benchmark::DoNotOptimize(sjis::FromUtf8(utf8));
}
BENCHMARK(BM_FromUtf8);

}  // namespace
