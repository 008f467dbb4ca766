// Writes a class report into its folder: index.html, a page per composition, class.csv and
// report.json.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "report/class_report.h"

namespace report {

// False with `error` set when the folder cannot be made or a file cannot be written.
// `progress`, when given, is called after each composition's page.
bool WriteReportFiles(const ClassReport& report, const std::filesystem::path& folder,
                      std::time_t made, std::string& error, const Progress& progress = nullptr);

}  // namespace report
