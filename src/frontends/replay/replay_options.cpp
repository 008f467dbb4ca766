/*
 * Walks the arguments once, left to right, filling a ReplayOptions and returning a message at the
 * first one it cannot accept. A repeated --drive adds to the list, while a repeated --date,
 * --printer or --out replaces the earlier value.
 */
#include "frontends/replay/replay_options.h"

#include "frontends/replay/fixed_clock.h"

namespace platform {

std::variant<ReplayOptions, std::string> ParseReplayOptions(
    std::span<const std::string_view> args) {
  ReplayOptions options;
  bool haveScript = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool takesValue =
        arg == "--drive" || arg == "--date" || arg == "--printer" || arg == "--out";
    if (!takesValue) {
      // A script path cannot begin with a dash, and a second bare argument is refused rather than
      // replacing the first.
      if (arg.starts_with("-") || haveScript)
        return "unexpected argument \"" + std::string(arg) + "\"";
      options.script = arg;
      haveScript = true;
      continue;
    }
    if (i + 1 == args.size()) return std::string(arg) + " needs a value";
    // Taken whatever it looks like: in "--out --date" the directory is "--date".
    const std::string_view value = args[++i];
    if (arg == "--drive") {
      const auto drive = ParseDriveAssignment(value);
      if (!drive) return "--drive wants L=DIR, not \"" + std::string(value) + "\"";
      options.drives.push_back(*drive);
    } else if (arg == "--date") {
      options.date = ParseDate(value);
      if (!options.date)
        return "--date wants a day as YYYY-MM-DD, not \"" + std::string(value) + "\"";
    } else if (value.empty()) {
      return std::string(arg) + " needs a directory";
    } else if (arg == "--printer") {
      options.printerDirectory = value;
    } else {
      options.outDirectory = value;
    }
  }
  if (!haveScript) return "no script given";
  return options;
}

}  // namespace platform
