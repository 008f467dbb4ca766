#include "report/report_files.h"

#include "report/class_page.h"
#include "report/composition_page.h"
#include "report/data_files.h"

namespace report {

bool IsReportFileName(std::string_view name) {
  if (name == "index.html" || name == "class.csv" || name == "report.json") return true;
  constexpr std::string_view kPage = "composition-";
  constexpr std::string_view kPageEnd = ".html";
  if (!name.starts_with(kPage) || !name.ends_with(kPageEnd)) return false;
  const std::string_view number =
      name.substr(kPage.size(), name.size() - kPage.size() - kPageEnd.size());
  return number.size() >= 3 && number.find_first_not_of("0123456789") == std::string_view::npos;
}

std::variant<ClassReport, std::string> WriteClassReport(
    const InputListing& inputs, const WordLists& lists, const ReportOptions& options,
    std::time_t made, platform::OutputFolder& folder, const Progress& reading,
    const Progress& writing) {
  ClassPlan plan = PlanClassReport(inputs, options, reading);
  platform::OutputFile& csv = folder.Create("class.csv");
  platform::OutputFile& json = folder.Create("report.json");
  csv.Write(ClassCsvHeader());
  json.Write(ReportJsonHead(plan.report));
  ReadClass(
      plan, lists,
      [](const ClassReport& report, const ReportedComposition& composition) {
        const bool first = &composition == &report.compositions.front();
        return std::vector<std::string>{CompositionPage(report, composition),
                                        ClassCsvRow(composition),
                                        ReportJsonComposition(composition, first)};
      },
      [&](const ClassReport&, const ReportedComposition& composition,
          std::vector<std::string>& made) {
        platform::OutputFile& page = folder.Create(composition.page);
        page.Write(made[0]);
        page.Finish();
        csv.Write(made[1]);
        json.Write(made[2]);
      },
      writing);
  json.Write(ReportJsonTail(plan.report));
  WriteClassPage(plan.report, made, folder.Create("index.html"));
  if (const auto failure =
          folder.Commit(IsReportFileName, {"class.csv", "report.json", "index.html"})) {
    return *failure;
  }
  return std::move(plan.report);
}

}  // namespace report
