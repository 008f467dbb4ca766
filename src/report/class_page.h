// The class page, index.html: every composition in one sortable table, the charts, each child's
// progress and the files that are no compositions.
#pragma once

#include <ctime>
#include <functional>
#include <string_view>

#include "report/class_report.h"

namespace report {

// `made` is the time the report was made, written on the page. The page is handed to `write` a
// section at a time: for a class of thousands it is megabytes.
void WriteClassPage(const ClassReport& report, std::time_t made,
                    const std::function<void(std::string_view)>& write);

}  // namespace report
