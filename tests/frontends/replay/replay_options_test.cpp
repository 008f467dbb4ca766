/*
 * Checks how the replay tool's arguments become options: the parser returns either the options or,
 * for a command line it refuses, a string.
 */
#include "frontends/replay/replay_options.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::variant<ReplayOptions, std::string> Parse(std::vector<std::string_view> args) {
  return ParseReplayOptions(args);
}

TEST(ReplayOptions, ScriptAloneTakesTheDefaults) {
  const auto parsed = Parse({"keys.txt"});
  ASSERT_TRUE(std::holds_alternative<ReplayOptions>(parsed));
  const auto& options = std::get<ReplayOptions>(parsed);
  EXPECT_EQ(options.script, "keys.txt");
  EXPECT_EQ(options.outDirectory, ".");
  EXPECT_TRUE(options.drives.empty());
  EXPECT_FALSE(options.date);
  EXPECT_FALSE(options.printerDirectory);
}

TEST(ReplayOptions, EveryFlag) {
  const auto parsed = Parse({"--drive", "a=/one", "--date", "2026-12-20", "--drive", "B=/two",
                             "--printer", "jobs", "--out", "shots", "keys.txt"});
  // The message is streamed only on failure; std::get would throw if the options were held.
  ASSERT_TRUE(std::holds_alternative<ReplayOptions>(parsed)) << std::get<std::string>(parsed);
  const auto& options = std::get<ReplayOptions>(parsed);
  ASSERT_EQ(options.drives.size(), 2u);
  // The lower-case a of the first --drive comes out as A, and the drives keep the order of the
  // command line.
  EXPECT_EQ(options.drives[0].letter, 'A');
  EXPECT_EQ(options.drives[0].directory, "/one");
  EXPECT_EQ(options.drives[1].letter, 'B');
  ASSERT_TRUE(options.date);
  EXPECT_EQ(options.date->day, 20);
  EXPECT_EQ(options.printerDirectory, "jobs");
  EXPECT_EQ(options.outDirectory, "shots");
  EXPECT_EQ(options.script, "keys.txt");
}

TEST(ReplayOptions, RefusesWhatItCannotUse) {
  // Among the refusals are no script, two scripts, a drive without a directory, a day that
  // February lacks, an unknown flag, and a flag whose value is missing or empty.
  const std::vector<std::vector<std::string_view>> cases = {
      {},
      {"--out", "shots"},
      {"a.txt", "b.txt"},
      {"--drive", "A", "keys.txt"},
      {"--date", "2026-02-30", "keys.txt"},
      {"--verbose", "keys.txt"},
      {"keys.txt", "--out"},
      {"--out", "", "keys.txt"},
  };
  for (const auto& args : cases) {
    EXPECT_TRUE(std::holds_alternative<std::string>(Parse(args))) << args.size();
  }
}

}  // namespace
}  // namespace platform
