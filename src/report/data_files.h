// The report's figures for other programs: class.csv for spreadsheets and report.json.
#pragma once

#include <string>

#include "report/class_report.h"

namespace report {

// class.csv: one row per composition with every figure; UTF-8 with a byte-order mark and CR LF
// line ends, so that spreadsheet programs open it in Japanese. Written a row at a time: the
// header, then each composition's row.
std::string ClassCsvHeader();
std::string ClassCsvRow(const ReportedComposition& composition);

// report.json, its format written down in docs/report-format.md. Written a composition at a
// time: the head, each composition (`first` for the first one), then the tail with the files
// that are no compositions.
std::string ReportJsonHead(const ClassReport& report);
std::string ReportJsonComposition(const ReportedComposition& composition, bool first);
std::string ReportJsonTail(const ClassReport& report);

}  // namespace report
