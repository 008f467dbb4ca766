/*
 * Walks the arguments once from left to right and fills a CommandLine, or returns a message for
 * the first problem met. A repeated option keeps its last value, while input paths add up in
 * order.
 */
#include "report/command_line.h"

namespace report {

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool wantsValue = arg == "--grade" || arg == "--kanji-table" || arg == "--out";
    // Checked before the branches so that their ++i stays in range. Whatever follows is taken as
    // the value, even if it begins with a dash.
    if (wantsValue && i + 1 >= args.size()) return std::string(arg) + " wants a value";
    if (arg == "--grade") {
      const std::string_view value = args[++i];
      if (value.size() != 1 || value[0] < '1' || value[0] > '6') {
        return "--grade wants a school grade from 1 to 6, not " + std::string(value);
      }
      line.options.grade = value[0] - '0';
    } else if (arg == "--kanji-table") {
      const auto table = analysis::ParseKanjiTable(args[++i]);
      if (!table) return "--kanji-table wants 1989 or 2020, not " + std::string(args[i]);
      line.options.table = *table;
    } else if (arg == "--out") {
      line.out = std::filesystem::path(std::string(args[++i]));
    } else if (arg == "--genko") {
      line.options.genko = true;
    } else if (arg == "--") {
      // Uses up the remaining arguments as paths, so that names beginning with a dash can be
      // given.
      for (++i; i < args.size(); ++i) line.inputs.emplace_back(std::string(args[i]));
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option " + std::string(arg);
    } else {
      line.inputs.emplace_back(std::string(arg));
    }
  }
  if (line.inputs.empty()) return "no composition file or folder given";
  return line;
}

}  // namespace report
