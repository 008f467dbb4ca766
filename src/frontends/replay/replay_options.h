// The command line of dondon-replay:
//   dondon-replay [--drive L=DIR]... [--date YYYY-MM-DD] [--printer DIR] [--out DIR] SCRIPT
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frontends/host/drive_map.h"
#include "frontends/host/program_arguments.h"
#include "platform/clock.h"

namespace platform {

struct ReplayOptions {
  std::vector<DriveAssignment> drives;  // in the order given; a later one wins
  std::optional<Date> date;             // none: the host's clock
  std::optional<std::filesystem::path> printerDirectory;
  std::filesystem::path outDirectory = ".";
  std::filesystem::path script;
};

inline constexpr ProgramUsage kReplayUsage = {
    "dondon-replay", "[--drive L=DIR]... [--date YYYY-MM-DD] [--printer DIR] [--out DIR] SCRIPT",
    "作文のプログラムを窓なしで動かします。SCRIPT "
    "のキーを打ち、画面をスナップショットに書きます。\n"
    "Runs the program without a window: types the keys of SCRIPT, writes the screen as snapshots.\n"
    "\n"
    "  --drive L=DIR           ドライブ L: は DIR / drive L: is DIR (A: is the current folder)\n"
    "  --date YYYY-MM-DD       時計はこの日 / the clock shows this day\n"
    "  --printer DIR           印刷は DIR へ / print jobs are written into DIR\n"
    "  --out DIR               スナップショットは DIR へ / snapshots go into DIR (default: .)\n"};

// The options, or a message saying what is wrong with them.
std::variant<ReplayOptions, std::string> ParseReplayOptions(std::span<const std::string_view> args);

}  // namespace platform
