// Any bytes as a composition for the class report's checks: every sentence and every finding
// stays inside its line, a finding names a sentence of its own line, and a word finding lies
// inside the sentence it names (but an unclosed bracket, which runs to the paragraph's end).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "report/composition_figures.h"
#include "report/composition_input.h"
#include "report/word_lists.h"

namespace {

const report::WordLists& Lists() {
  static const report::WordLists lists = [] {
    auto read = report::ReadWordLists(std::string(DONDON_SOURCE_DIR) + "/data/report");
    if (const auto* refused = std::get_if<std::string>(&read)) {
      std::fprintf(stderr, "%s\n", refused->c_str());
      std::abort();
    }
    return std::get<report::WordLists>(std::move(read));
  }();
  return lists;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto loaded =
      report::LoadComposition(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto* composition = std::get_if<report::LoadedComposition>(&loaded);
  if (composition == nullptr) return 0;
  const report::CompositionFigures f = report::AnalyseComposition(
      *composition->document, analysis::KanjiTable::Year1989, Lists(), 3);
  for (const report::Sentence& s : f.sentences) {
    Require(s.line >= 1 && static_cast<std::size_t>(s.line) <= f.lines.size(), "sentence line");
    Require(s.begin <= s.end && s.end < f.lines[s.line - 1].size(), "sentence span");
  }
  for (const report::Finding& finding : f.findings) {
    Require(finding.sentence < f.sentences.size(), "finding's sentence");
    const report::Sentence& s = f.sentences[finding.sentence];
    Require(finding.line == s.line, "finding's line");
    Require(finding.length > 0 && finding.begin + finding.length <= f.lines[s.line - 1].size(),
            "finding span");
    if (finding.kind != report::Check::UnclosedQuote) {
      Require(finding.begin >= s.begin && finding.begin + finding.length <= s.end + 1,
              "finding inside its sentence");
    }
  }
  return 0;
}
