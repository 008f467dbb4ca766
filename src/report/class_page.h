// The class page, index.html: every composition in one sortable table, the charts, each child's
// progress and the files that are no compositions.
#pragma once

#include <ctime>

#include "platform/output_folder.h"
#include "report/class_report.h"

namespace report {

// `made` is the time the report was made, written on the page. The page goes to `out` a section
// at a time: a class of thousands makes a page of megabytes, which is never held whole.
void WriteClassPage(const ClassReport& report, std::time_t made, platform::OutputFile& out);

}  // namespace report
