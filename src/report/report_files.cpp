/*
 * Plans the class, then reads it with a set of workers, writing each composition's page as it is
 * made and adding its CSV row and JSON part to the two shared files in the report's order. The
 * JSON head goes out before the reading, the JSON tail and the class page after it, all from the
 * same plan.report. Commit comes last, and a failure it returns reaches the caller in place of the
 * report.
 */
#include "report/report_files.h"

#include "frontends/host/workers.h"
#include "report/class_page.h"
#include "report/composition_page.h"
#include "report/data_files.h"

namespace report {

bool IsReportFileName(std::string_view name) {
  if (name == kClassPageName || name == kClassCsvName || name == kReportJsonName) return true;
  constexpr std::string_view kPage = "composition-";
  constexpr std::string_view kPageEnd = ".html";
  if (!name.starts_with(kPage) || !name.ends_with(kPageEnd)) return false;
  // The two fixed parts cannot overlap, as the first holds no ".", so the length does not wrap
  // below zero. composition-012.html leaves 012 and passes; composition-12.html fails for want of
  // a third digit.
  const std::string_view number =
      name.substr(kPage.size(), name.size() - kPage.size() - kPageEnd.size());
  return number.size() >= 3 && number.find_first_not_of("0123456789") == std::string_view::npos;
}

std::variant<ClassReport, std::string> WriteClassReport(
    InputListing inputs, const WordLists& lists, const ReportOptions& options, std::time_t made,
    platform::OutputFolder& folder, const Progress& reading, const Progress& writing) {
  platform::Workers workers;
  ClassPlan plan = PlanClassReport(std::move(inputs), options, reading, workers);
  // csv and json are still written to after the later Create calls for the pages, so Create must
  // leave earlier files where they are.
  platform::OutputFile& csv = folder.Create(std::string(kClassCsvName));
  platform::OutputFile& json = folder.Create(std::string(kReportJsonName));
  csv.Write(ClassCsvHeader());
  json.Write(ReportJsonHead(plan.report));
  bool first = true;
  ReadClass(
      plan, lists,
      [&folder](const ClassReport& report, const ReportedComposition& composition) {
        // The page from the thread that made it; the class's rows follow in the report's order.
        platform::OutputFile& page = folder.Create(composition.page);
        page.Write(CompositionPage(report, composition));
        page.Finish();
        return std::vector<std::string>{ClassCsvRow(composition),
                                        ReportJsonComposition(composition, true)};
      },
      [&](const ReportedComposition&, std::vector<std::string>& made) {
        csv.Write(made[0]);
        // Made as the first, each later one follows a comma.
        if (!first) json.Write(",");
        json.Write(made[1]);
        first = false;
      },
      writing, workers);
  json.Write(ReportJsonTail(plan.report));
  WriteClassPage(plan.report, made, folder.Create(std::string(kClassPageName)));
  if (const auto failure =
          folder.Commit(IsReportFileName, {std::string(kClassCsvName), std::string(kReportJsonName),
                                           std::string(kClassPageName)})) {
    return *failure;
  }
  return std::move(plan.report);
}

}  // namespace report
