// A whole class's compositions read and analysed, in the order the report shows them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/kanji_table.h"
#include "report/composition_figures.h"
#include "report/composition_input.h"
#include "report/input_files.h"
#include "report/word_lists.h"

namespace report {

struct ReportOptions {
  std::optional<int> grade;  // 1 to 6: kanji above it are marked, sentences held to its limit
  analysis::KanjiTable table = analysis::KanjiTable::Year1989;
  bool genko = false;  // each composition also as manuscript paper
};

struct ReportedComposition {
  InputFile input;
  Encoding fileEncoding = Encoding::ShiftJis;
  LineEnds fileLineEnds = LineEnds::None;
  int substituted = 0;
  CompositionFigures figures;
  std::string page;                 // its page's file name beside index.html
  std::vector<std::string> sheets;  // manuscript-paper SVG documents, with --genko
};

struct ClassReport {
  ReportOptions options;
  std::vector<ReportedComposition> compositions;
  std::vector<UnreadablePath> unreadable;  // with the reason, in the order found
};

// Called after each file with how many are done and how many there are.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

ClassReport BuildClassReport(const InputListing& inputs, const WordLists& lists,
                             const ReportOptions& options, const Progress& progress);

}  // namespace report
