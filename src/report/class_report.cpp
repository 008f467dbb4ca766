#include "report/class_report.h"

#include <cstdio>

#include "frontends/host/whole_file.h"
#include "genko/manuscript_svg.h"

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
  std::size_t done = 0;
  for (const InputFile& input : inputs.files) {
    const auto bytes = platform::ReadWholeFile(input.path);
    std::string refusal = "読めません";
    std::optional<ReportedComposition> reported;
    if (bytes) reported = ReportComposition(input, *bytes, lists, options, refusal);
    if (reported) {
      reported->page = PageName(report.compositions.size() + 1);
      report.compositions.push_back(std::move(*reported));
    } else {
      report.unreadable.push_back({input.path, refusal});
    }
    if (progress) progress(++done, inputs.files.size());
  }
  return report;
}

}  // namespace report
