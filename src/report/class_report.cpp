#include "report/class_report.h"

#include <cstdio>
#include <mutex>

#include "frontends/host/whole_file.h"
#include "genko/manuscript_svg.h"
#include "report/in_parallel.h"

namespace report {
namespace {

std::string PageName(std::size_t number) {
  char name[32];
  std::snprintf(name, sizeof name, "composition-%03zu.html", number);
  return name;
}

// The figures of one composition file's bytes, or nullopt with why it is no composition.
std::optional<ReportedComposition> ReportComposition(const InputFile& input, std::string_view bytes,
                                                     const WordLists& lists,
                                                     const ReportOptions& options,
                                                     std::string& refusal) {
  auto loaded = LoadComposition(bytes);
  if (const auto* refused = std::get_if<Refusal>(&loaded)) {
    refusal = refused->reason;
    return std::nullopt;
  }
  const LoadedComposition& composition = std::get<LoadedComposition>(loaded);
  ReportedComposition reported;
  reported.input = input;
  reported.fileEncoding = composition.encoding;
  reported.fileLineEnds = composition.lineEnds;
  reported.substituted = composition.substituted;
  reported.figures = AnalyseComposition(*composition.document, options.table, lists, options.grade);
  if (options.genko) reported.sheets = genko::ManuscriptSvgSheets(*composition.document);
  return reported;
}

}  // namespace

ClassReport BuildClassReport(const InputListing& inputs, const WordLists& lists,
                             const ReportOptions& options, const Progress& progress) {
  ClassReport report;
  report.options = options;
  report.unreadable = inputs.unreadable;
  const std::size_t total = inputs.files.size();
  std::vector<std::optional<ReportedComposition>> reported(total);
  std::vector<std::string> refusals(total, "読めません");
  std::mutex progressGuard;
  std::size_t done = 0;
  InParallel(total, [&](std::size_t i) {
    if (const auto bytes = platform::ReadWholeFile(inputs.files[i].path)) {
      reported[i] = ReportComposition(inputs.files[i], *bytes, lists, options, refusals[i]);
    }
    const std::lock_guard<std::mutex> lock(progressGuard);
    if (progress) progress(++done, total);
  });
  for (std::size_t i = 0; i < total; ++i) {
    if (reported[i]) {
      reported[i]->page = PageName(report.compositions.size() + 1);
      report.compositions.push_back(std::move(*reported[i]));
    } else {
      report.unreadable.push_back({inputs.files[i].path, refusals[i]});
    }
  }
  return report;
}

}  // namespace report
