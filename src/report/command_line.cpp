#include "report/command_line.h"

namespace report {

std::variant<CommandLine, std::string> ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Said as dondon-genko says it.
    const auto wants = [&arg](std::string_view what, std::string_view given) {
      return std::string(arg) + " のあとには " + std::string(what) + " を書きます" +
             (given.empty() ? "" : "（" + std::string(given) + " ではなく）");
    };
    const bool wantsValue = arg == "--grade" || arg == "--kanji-table" || arg == "--out";
    if (wantsValue && i + 1 >= args.size()) {
      return wants(arg == "--out"     ? "フォルダ"
                   : arg == "--grade" ? "1 から 6 の学年"
                                      : "1989 か 2020",
                   "");
    }
    if (arg == "--grade") {
      const std::string_view value = args[++i];
      if (value.size() != 1 || value[0] < '1' || value[0] > '6') {
        return wants("1 から 6 の学年", value);
      }
      line.options.grade = value[0] - '0';
    } else if (arg == "--kanji-table") {
      const auto table = analysis::ParseKanjiTable(args[++i]);
      if (!table) return wants("1989 か 2020", args[i]);
      line.options.table = *table;
    } else if (arg == "--out") {
      line.out = std::filesystem::path(std::string(args[++i]));
    } else if (arg == "--genko") {
      line.options.genko = true;
    } else if (arg == "--") {
      for (++i; i < args.size(); ++i) line.inputs.emplace_back(std::string(args[i]));
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "知らないオプションです: " + std::string(arg);
    } else {
      line.inputs.emplace_back(std::string(arg));
    }
  }
  if (line.inputs.empty()) return "作文のファイルもフォルダもありません";
  return line;
}

}  // namespace report
