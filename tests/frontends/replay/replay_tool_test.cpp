// dondon-replay as a program: what it says and the status it exits with when it cannot start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/host_files.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder under a random name, from which the tool is run, so relative
// paths such as shots and script.txt land there.
class ReplayToolTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    work_ = fs::temp_directory_path() / ("dondon-replay-tool-" + std::to_string(random()));
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  void WriteScript(const std::string& text) { std::ofstream(work_ / "script.txt") << text; }

  // Runs the tool in the scratch directory; its exit status, with what it wrote to stderr.
  int Run(const std::string& arguments) {
    // The path macro must be a string literal to join with its neighbours; the quotes around it
    // keep spaces in the path from splitting it.
    const auto run = testing_support::RunInFolder(work_, "'" DONDON_REPLAY_PATH "' " + arguments);
    said_ = run.err;
    return run.status;
  }

  fs::path work_;
  std::string said_;
};

TEST_F(ReplayToolTest, UnreadableScriptStopsWithTwoNamingTheLineBeforeTheProgramStarts) {
  struct Case {
    std::string script;
    std::string said;
  };
  const Case cases[] = {
      {"<Enter>\n\n<Bogus>\n<snap:never>\n", "script.txt:3: unknown key <Bogus>"},
      {"# ok\n\"unterminated\n", "script.txt:2: unterminated string"},
      {"\"\xf0\x9f\x98\x80\"", "script.txt:1:"},
  };
  for (const auto& c : cases) {
    WriteScript(c.script);
    EXPECT_EQ(Run("--out shots script.txt"), 2) << c.script;
    EXPECT_NE(said_.find(c.said), std::string::npos) << said_;
    // No final snapshot means the keys ahead of the fault were not played either.
    EXPECT_FALSE(fs::exists(work_ / "shots" / "final.txt")) << c.script;
    EXPECT_FALSE(fs::exists(work_ / "shots" / "never.txt")) << c.script;
  }
}

TEST_F(ReplayToolTest, BadCommandLineOrMissingScriptStopsWithTwo) {
  // An empty script exists, so the run with the bad date below fails for its date alone.
  WriteScript("");
  EXPECT_EQ(Run("missing.txt"), 2);
  EXPECT_NE(said_.find("missing.txt"), std::string::npos) << said_;
  EXPECT_EQ(Run("--date 2026-13-01 script.txt"), 2);
  EXPECT_NE(said_.find("usage: dondon-replay"), std::string::npos) << said_;
  EXPECT_EQ(Run(""), 2);
}

TEST_F(ReplayToolTest, UsedUpScriptWritesTheSnapshotsAndFinal) {
  WriteScript("<snap:first> <Down>\n");
  EXPECT_EQ(Run("--out shots script.txt"), 0) << said_;
  // Each snapshot, the closing one included, comes as a .txt, an .attr and a .png file.
  for (const char* file :
       {"first.txt", "first.attr", "first.png", "final.txt", "final.attr", "final.png"}) {
    EXPECT_TRUE(fs::exists(work_ / "shots" / file)) << file;
  }
}

}  // namespace
