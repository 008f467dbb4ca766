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
#include "platform/clock.h"

namespace platform {

struct ReplayOptions {
  std::vector<DriveAssignment> drives;  // in the order given; a later one wins
  std::optional<Date> date;             // none: the host's clock
  std::optional<std::filesystem::path> printerDirectory;
  std::filesystem::path outDirectory = ".";
  std::filesystem::path script;
};

inline constexpr std::string_view kReplayUsage =
    "usage: dondon-replay [--drive L=DIR]... [--date YYYY-MM-DD] [--printer DIR] [--out DIR] "
    "SCRIPT";

// The options, or a message saying what is wrong with them.
std::variant<ReplayOptions, std::string> ParseReplayOptions(std::span<const std::string_view> args);

}  // namespace platform
