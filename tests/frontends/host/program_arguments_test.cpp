// Every program's manners on the command line, run as a user runs it from a terminal without a
// display: --help, --version and a wrong argument.
#include "frontends/host/program_arguments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/host_files.h"

namespace {

namespace fs = std::filesystem;

struct Program {
  const char* name;
  const char* path;
};

std::vector<Program> InstalledPrograms() {
  std::vector<Program> programs = {{"dondon-replay", DONDON_REPLAY_PATH},
                                   {"dondon-report", DONDON_REPORT_PATH},
                                   {"dondon-genko", DONDON_GENKO_PATH}};
#ifdef DONDON_WINDOW_PATH
  programs.push_back({"dondon", DONDON_WINDOW_PATH});
#endif
  return programs;
}

class ProgramArguments : public testing::Test {
 protected:
  ProgramArguments()
      : folder_(fs::temp_directory_path() /
                ("dondon-arguments-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_);
  }
  ~ProgramArguments() override { fs::remove_all(folder_); }

  // The program run with no display to open a window on.
  testing_support::ProgramRun Run(const Program& program, const std::string& args) {
    return testing_support::RunInFolder(
        folder_, std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + program.path + "' " + args);
  }

  fs::path folder_;
};

TEST_F(ProgramArguments, EveryProgramAnswersHelpAndVersionAndRefusesAWrongOption) {
  for (const Program& program : InstalledPrograms()) {
    const std::string usage = std::string("使い方 / usage: ") + program.name + " ";

    const auto help = Run(program, "--help");
    EXPECT_EQ(help.status, 0) << program.name << help.err;
    EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version               版 / the version\n"), std::string::npos)
        << help.out;
    EXPECT_EQ(help.err, "") << program.name;

    const auto version = Run(program, "--version");
    EXPECT_EQ(version.status, 0) << program.name << version.err;
    EXPECT_EQ(version.out, std::string(program.name) + " " DONDON_PROJECT_VERSION "\n");
    EXPECT_EQ(version.err, "") << program.name;

    const auto wrong = Run(program, "--no-such-option");
    EXPECT_EQ(wrong.status, platform::kWrongArguments) << program.name << wrong.err;
    EXPECT_EQ(wrong.out, "") << program.name;
    const std::size_t lineEnd = wrong.err.find('\n');
    const std::string said = wrong.err.substr(0, lineEnd);
    EXPECT_EQ(said.rfind(std::string(program.name) + ": ", 0), 0u) << wrong.err;
    EXPECT_NE(said.find("--no-such-option"), std::string::npos) << wrong.err;
    EXPECT_EQ(wrong.err.compare(lineEnd + 1, usage.size(), usage), 0) << wrong.err;
    EXPECT_NE(wrong.err.find(std::string(program.name) + " --help\n"), std::string::npos)
        << wrong.err;
  }
}

// --help and --version are answered only in the first place: later, an option's value or a
// file may be named so.
TEST_F(ProgramArguments, HelpOrVersionAfterOtherArgumentsIsNoAnswer) {
  const platform::ProgramUsage usage = {"tool", "[--x] FILE", "about\n"};
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{}, {"FILE"}, {"--x", "--help"}, {"FILE", "--version"}}) {
    std::ostringstream out;
    EXPECT_EQ(platform::AnswerHelpOrVersion(usage, args, out), std::nullopt);
    EXPECT_EQ(out.str(), "");
  }
}

TEST_F(ProgramArguments, UsageOfSeveralLinesNamesTheProgramOnEach) {
  const platform::ProgramUsage usage = {"tool", "[--x] FILE...\n--y FILE", "about\n"};
  std::ostringstream err;
  EXPECT_EQ(platform::RefuseArguments(usage, "no FILE", err), 2);
  EXPECT_EQ(err.str(),
            "tool: no FILE\n"
            "使い方 / usage: tool [--x] FILE...\n"
            "                 tool --y FILE\n"
            "くわしくは / more: tool --help\n");
}

#ifdef DONDON_WINDOW_PATH
// A composition named is not opened but said to be left: the window program then goes on to
// its window, which there is no display for.
TEST_F(ProgramArguments, TheWindowProgramSaysAFileNamedIsNotOpened) {
  const auto run = Run({"dondon", DONDON_WINDOW_PATH}, "saku.txt");
  EXPECT_EQ(
      run.err.rfind("dondon: saku.txt はコマンドラインからは開きません。タイトル画面のメニュー"
                    "で選んでください\n",
                    0),
      0u)
      << run.err;
  EXPECT_NE(run.status, 0);
}
#endif

}  // namespace
