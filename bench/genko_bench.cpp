// Manuscript paper: laying out a full composition, and drawing ten sheets as a PDF. Each
// reports its limit beside its time.
#include <benchmark/benchmark.h>

#include <string>

#include "document/document.h"
#include "frontends/host/genko_pdf/manuscript_pdf.h"
#include "genko/manuscript_layout.h"
#include "sjis/message_text.h"

namespace {

// `paragraphs` paragraphs of `characters` characters of ordinary sentences, with their commas,
// small kana, brackets and digits.
document::Document Composition(int paragraphs, std::size_t characters) {
  const std::string sentence = sjis::MessageText("「きょうは、2026年のうんどう会でした。」");
  document::Document document;
  for (int i = 1; i <= paragraphs; ++i) {
    std::string line;
    while (line.size() < characters * 2) line += sentence;
    document.TextBuffer[i] = line.substr(0, characters * 2);
  }
  document.LineCount = paragraphs;
  return document;
}

void BM_LayOutFullComposition(benchmark::State& state) {
  const document::Document document = Composition(1000, 200);
  std::size_t sheets = 0;
  for (auto _ : state) {
    const auto laidOut = genko::LayOut(document);
    sheets = laidOut.size();
    benchmark::DoNotOptimize(laidOut.data());
  }
  state.counters["sheets"] = static_cast<double>(sheets);
  state.counters["limit_ms"] = 5;
}
BENCHMARK(BM_LayOutFullComposition)->Unit(benchmark::kMillisecond);

void BM_TenSheetPdf(benchmark::State& state) {
  // Paragraphs of 30 characters take two lines each: 100 of them fill ten sheets.
  const auto sheets = genko::LayOut(Composition(100, 30));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const platform::ManuscriptPdf pdf = platform::PdfOfManuscript(sheets, {});
    bytes = pdf.bytes.size();
    benchmark::DoNotOptimize(pdf.bytes.data());
  }
  state.counters["sheets"] = static_cast<double>(sheets.size());
  state.counters["pdf_kb"] = static_cast<double>(bytes) / 1024;
  state.counters["limit_ms"] = 100;
}
BENCHMARK(BM_TenSheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace
