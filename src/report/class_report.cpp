#include "report/class_report.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace report {
namespace {

std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return bytes.str();
}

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
  reported.Input = input;
  reported.FileEncoding = composition.encoding;
  reported.FileLineEnds = composition.lineEnds;
  reported.Substituted = composition.substituted;
  reported.Figures = AnalyseComposition(*composition.document, options.Table, lists, options.Grade);
  return reported;
}

}  // namespace

ClassReport BuildClassReport(const InputListing& inputs, const WordLists& lists,
                             const ReportOptions& options, const Progress& progress) {
  ClassReport report;
  report.Options = options;
  report.Unreadable = inputs.Unreadable;
  std::size_t done = 0;
  for (const InputFile& input : inputs.Files) {
    const auto bytes = ReadBytes(input.Path);
    std::string refusal = "読めません";
    std::optional<ReportedComposition> reported;
    if (bytes) reported = ReportComposition(input, *bytes, lists, options, refusal);
    if (reported) {
      reported->Page = PageName(report.Compositions.size() + 1);
      report.Compositions.push_back(std::move(*reported));
    } else {
      report.Unreadable.push_back({input.Path, refusal});
    }
    if (progress) progress(++done, inputs.Files.size());
  }
  return report;
}

}  // namespace report
