// A whole class's compositions read and analysed, in the order the report shows them. The class
// is read twice, one composition at a time: first to learn who wrote each and so their order,
// then to analyse each in that order, handing its full figures on and keeping of them only what
// the class's own pages need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
  // The length of each narrative sentence, kept for the class's charts when the sentences go.
  std::vector<std::uint32_t> narrativeLengths;
};

// How each child's compositions follow one another: by the dates their files or ZIPs keep, or,
// where a composition has none or every one falls on the same day (as after a copy that reset
// them), by name.
enum class ProgressOrder { Name, FileDate, ZipDate, Date };

struct ClassReport {
  ReportOptions options;
  // Each with the class's figures only: no text lines, places, sentences, findings or sheets.
  std::vector<ReportedComposition> compositions;
  std::vector<UnreadablePath> unreadable;  // with the reason, in the order found
  ProgressOrder order = ProgressOrder::Name;
};

// Called after each file with how many are done and how many there are.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

// Who wrote what, and in which order: the report so far (its options, its order and the files
// that are no compositions) and the inputs to read, in the report's order.
struct ClassPlan {
  ClassReport report;
  std::vector<const InputEntry*> inputs;  // into the listing planned
};

ClassPlan PlanClassReport(const InputListing& listing, const ReportOptions& options,
                          const Progress& progress);

// Made of a composition with all its figures, for several compositions at the same time: what
// is to be written of it. It may only read the report and the composition.
using MakeOutput = std::function<std::vector<std::string>(const ClassReport& report,
                                                          const ReportedComposition& composition)>;
// Each composition with all its figures, before they are cut down to the class's, in the
// report's order, with what was made of it.
using EachComposition =
    std::function<void(const ClassReport& report, const ReportedComposition& composition,
                       std::vector<std::string>& made)>;

// Reads and analyses the inputs planned into `plan.report`.
void ReadClass(ClassPlan& plan, const WordLists& lists, const MakeOutput& make,
               const EachComposition& each, const Progress& progress);

// "ファイルの日付の順", "ZIPの日付の順", "日付の順", "名前の順（…）"; "file_date", "zip_date",
// "date", "name": for other programs.
std::string_view ProgressOrderName(ProgressOrder order);
std::string_view ProgressOrderKey(ProgressOrder order);

}  // namespace report
