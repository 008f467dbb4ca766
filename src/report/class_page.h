// The class page, index.html: every composition in one sortable table, the charts, each child's
// progress and the files that are no compositions.
#pragma once

#include <ctime>
#include <string>

#include "report/class_report.h"

namespace report {

// `made` is the time the report was made, written on the page.
std::string ClassPage(const ClassReport& report, std::time_t made);

}  // namespace report
