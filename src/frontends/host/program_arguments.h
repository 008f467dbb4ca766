// What every program started from a terminal answers the same way: --help (its usage, in
// Japanese and English), --version (the project's version), and wrong arguments (what is wrong,
// then the usage, and status 2). Neither answer opens a window or needs a display.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace platform {

inline constexpr int kWrongArguments = 2;

struct ProgramUsage {
  std::string_view name;      // "dondon-report"
  std::string_view synopsis;  // the usage lines without the program's name before them
  // What the program does and its options, in both languages, each option's text starting in
  // the 25th column as --help's and --version's do.
  std::string_view about;
};

// The version CMake's project() gives the build.
std::string_view ProjectVersion();

// For --help or --version as the first argument: writes the answer to `out` and gives the exit
// status, 0. Otherwise nothing, and the program goes on with its arguments.
std::optional<int> AnswerHelpOrVersion(const ProgramUsage& program,
                                       std::span<const std::string_view> args, std::ostream& out);

// What is wrong with an argument, said alike by every program: the option wants `what` after it
// (and `given` was not that), or the option is unknown.
std::string ValueWanted(std::string_view option, std::string_view what,
                        std::string_view given = "");
std::string UnknownOption(std::string_view option);

// Says on `err` what is wrong with the arguments, then the usage; gives the status to exit with.
int RefuseArguments(const ProgramUsage& program, std::string_view what, std::ostream& err);

}  // namespace platform
