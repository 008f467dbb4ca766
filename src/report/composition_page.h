// One composition's page: its text with every problem marked where it stands, and its figures.
#pragma once

#include <string>

#include "report/class_report.h"

namespace report {

std::string CompositionPage(const ClassReport& report, const ReportedComposition& composition);

// "3枚と5行": the whole 400-character sheets and the rows of 20 squares left over.
std::string SheetsText(long long rows);

// "1989年の表（1006字）" or "2020年度からの表（1026字）".
std::string KanjiTableName(analysis::KanjiTable table);

}  // namespace report
