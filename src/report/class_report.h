// A whole class's compositions read and analysed, in the order the report shows them. The class
// is read twice: first to learn who wrote each and so their order, then, a batch at a time, to
// analyse each in that order, handing on what is made of its full figures and keeping of them
// only what the class's own pages need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/kanji_table.h"
#include "frontends/host/workers.h"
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
// that are no compositions) and the inputs to read, in the report's order. Each input is given
// up as it is read.
struct ClassPlan {
  ClassReport report;
  std::vector<InputEntry> inputs;
};

ClassPlan PlanClassReport(InputListing listing, const ReportOptions& options,
                          const Progress& progress, platform::Workers& workers);

// What is made of each composition from all its figures, before they are cut down to the
// class's: called for several compositions at once on the machine's cores, so it may only read
// the report (its options) and the composition, and make files of its own in an output folder
// (whose Create serves several threads at once).
using MakeOutputs = std::function<std::vector<std::string>(const ClassReport& report,
                                                           const ReportedComposition& composition)>;
// What was made, handed on in the report's order, one composition after another.
using WriteOutputs =
    std::function<void(const ReportedComposition& composition, std::vector<std::string>& made)>;

// Reads and analyses the inputs planned into `plan.report`, a batch of them at a time on the
// workers.
void ReadClass(ClassPlan& plan, const WordLists& lists, const MakeOutputs& make,
               const WriteOutputs& write, const Progress& progress, platform::Workers& workers);

// "ファイルの日付の順", "ZIPの日付の順", "日付の順", "名前の順（…）"; "file_date", "zip_date",
// "date", "name": for other programs.
std::string_view ProgressOrderName(ProgressOrder order);
std::string_view ProgressOrderKey(ProgressOrder order);
// The name of the order whose key is `key` (as report.json gives it); "" for no such key.
std::string_view ProgressOrderNameOfKey(std::string_view key);

}  // namespace report
