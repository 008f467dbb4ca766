// The command line of dondon-report:
//   dondon-report [--grade N] [--kanji-table 1989|2020] [--out DIR] [--genko] FILE-OR-FOLDER...
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frontends/host/program_arguments.h"
#include "report/class_report.h"

namespace report {

struct CommandLine {
  ReportOptions options;
  std::filesystem::path out = "report";
  std::vector<std::filesystem::path> inputs;
};

inline constexpr platform::ProgramUsage kUsage = {
    "dondon-report",
    "[--grade N] [--kanji-table 1989|2020] [--out DIR] [--genko] FILE-OR-FOLDER...",
    "クラスの作文をまとめて読み、F3・F4・F5 の数と問題の場所をひとそろいのページにします。\n"
    "A whole class's compositions (files, folders, ZIP files) in one set of pages, with the\n"
    "figures of F3, F4 and F5 and where each problem stands.\n"
    "\n"
    "  --grade N               学年 1〜6 / the school grade, 1 to 6\n"
    "  --kanji-table 1989|2020 学年別漢字配当表 / the grade kanji table (default: 1989)\n"
    "  --out DIR               ページは DIR へ / the pages go into DIR (default: report)\n"
    "  --genko                 原稿用紙にも / each composition on manuscript paper too\n"};

// The command line, or what is wrong with it.
std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args);

}  // namespace report
