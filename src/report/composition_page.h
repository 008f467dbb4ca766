// One composition's page: its text with every problem marked where it stands, and its figures.
#pragma once

#include <string>

#include "report/class_report.h"

namespace report {

std::string CompositionPage(const ClassReport& report, const ReportedComposition& composition);

// The paper the manuscript layout filled, from its sheets and the lines written on them:
// "3枚", or "3枚目の5行まで" when the last sheet is not full.
std::string SheetsText(int sheets, int lines);

// "1989年の表（1006字）" or "2020年度からの表（1026字）".
std::string KanjiTableName(analysis::KanjiTable table);

}  // namespace report
