// Writes a class report into its folder: a page per composition, class.csv, report.json and
// index.html, each composition's page and its parts of the two data files written as it is read.
//
// The folder puts them in place together, the pages first, each over its earlier namesake, then
// class.csv, report.json and index.html last. The earlier index.html goes first of all, and the
// earlier pages beyond the new ones before the new index comes. A run that stops early leaves the
// earlier report whole, or while the files change places no index at all, never an index over
// pages of two classes.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/output_folder.h"
#include "report/class_report.h"

namespace report {

// The names of the report's class-wide files: the page a teacher opens, and the two data files.
inline constexpr std::string_view kClassPageName = "index.html";
inline constexpr std::string_view kClassCsvName = "class.csv";
inline constexpr std::string_view kReportJsonName = "report.json";

// True for the names the report writes into its folder: index.html, class.csv, report.json and
// composition-NNN.html. An earlier report's files of these names are replaced or removed.
bool IsReportFileName(std::string_view name);

// The class read from `inputs` with its report written into `folder`; or what went wrong.
// `reading` is called after each file is first read, `writing` after each composition's page.
std::variant<ClassReport, std::string> WriteClassReport(InputListing inputs, const WordLists& lists,
                                                        const ReportOptions& options,
                                                        std::time_t made,
                                                        platform::OutputFolder& folder,
                                                        const Progress& reading = nullptr,
                                                        const Progress& writing = nullptr);

}  // namespace report
