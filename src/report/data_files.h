// The report's figures for other programs: class.csv for spreadsheets and report.json.
#pragma once

#include <string>

#include "report/class_report.h"

namespace report {

// One row per composition with every figure; UTF-8 with a byte-order mark and CR LF line ends,
// so that spreadsheet programs open it in Japanese.
std::string ClassCsv(const ClassReport& report);

// The format is written down in docs/report-format.md.
std::string ReportJson(const ClassReport& report);

}  // namespace report
