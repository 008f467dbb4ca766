/*
 * Turns the arguments into a CommandLine in one pass from left to right, or into a message at the
 * first one that is wrong. Options and inputs may be mixed; an option given twice keeps its last
 * value, while inputs add up.
 */
#include "report/command_line.h"

#include "frontends/host/program_arguments.h"

namespace report {
namespace {

constexpr std::string_view kGrades = "1 から 6 の学年";
constexpr std::string_view kTables = "1989 か 2020";

}  // namespace

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool wantsValue = arg == "--grade" || arg == "--kanji-table" || arg == "--out";
    // Tested once for all three options, so that the ++i in their branches stays within args.
    if (wantsValue && i + 1 >= args.size()) {
      return platform::ValueWanted(arg, arg == "--out"     ? "フォルダ"
                                        : arg == "--grade" ? kGrades
                                                           : kTables);
    }
    if (arg == "--grade") {
      const std::string_view value = args[++i];
      if (value.size() != 1 || value[0] < '1' || value[0] > '6') {
        return platform::ValueWanted(arg, kGrades, value);
      }
      line.options.grade = value[0] - '0';
    } else if (arg == "--kanji-table") {
      const auto table = analysis::ParseKanjiTable(args[++i]);
      // i already stands on the value here, so the message can quote it.
      if (!table) return platform::ValueWanted(arg, kTables, args[i]);
      line.options.table = *table;
    } else if (arg == "--out") {
      line.out = std::filesystem::path(std::string(args[++i]));
    } else if (arg == "--genko") {
      line.options.genko = true;
    } else if (arg == "--") {
      // After -- even a name that begins with a dash is an input. This loop runs i to the end and
      // so ends the outer one.
      for (++i; i < args.size(); ++i) line.inputs.emplace_back(std::string(args[i]));
    } else if (arg.size() > 1 && arg[0] == '-') {
      return platform::UnknownOption(arg);
    } else {
      // A lone - comes here too, as an input.
      line.inputs.emplace_back(std::string(arg));
    }
  }
  if (line.inputs.empty()) return "作文のファイルもフォルダもありません";
  return line;
}

}  // namespace report
