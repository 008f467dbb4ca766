// The command line of dondon-report:
//   dondon-report [--grade N] [--kanji-table 1989|2020] [--out DIR] [--genko] FILE-OR-FOLDER...
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/class_report.h"

namespace report {

struct CommandLine {
  ReportOptions options;
  std::filesystem::path out = "report";
  std::vector<std::filesystem::path> inputs;
};

inline constexpr std::string_view kUsage =
    "usage: dondon-report [--grade N] [--kanji-table 1989|2020] [--out DIR] [--genko] "
    "FILE-OR-FOLDER...";

// The command line, or what is wrong with it.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args);

}  // namespace report
