// Runs every scenario under tests/scenarios/: a folder with a replay script (script.txt), extra
// dondon-replay flags (args, optional), drive fixtures (drive-a/ ... , copied to a scratch
// directory and mapped as those drives), the expected snapshots (expected/NAME.txt and .attr;
// NAME.png compared by its pixels where present) and the files expected on a drive afterwards
// (expected-drive-a/ ... , the drive's whole contents, byte for byte). With expected-printer/
// the run gets --printer, and the printer's jobs must be exactly the job-NNN.prn files there,
// byte for byte, each with its job-NNN.pdf beside it.
//
// DONDON_UPDATE_SCENARIOS=1 rewrites the expected files from what the run produced, for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/replay/png_reader.h"

namespace {

namespace fs = std::filesystem;

// The parameter of the tests: the folder's own name, which also goes into the test name and the
// scratch directory, and its path.
struct Scenario {
  std::string name;
  fs::path folder;
};

// GoogleTest finds this by its name and argument type, and so prints the scenario's name in
// messages rather than the bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Scenario> DiscoverScenarios() {
  std::vector<Scenario> scenarios;
  for (const auto& entry :
       fs::directory_iterator(fs::path(DONDON_SOURCE_DIR) / "tests/scenarios")) {
    // Anything without a script.txt is passed over, such as this source file.
    if (entry.is_directory() && fs::exists(entry.path() / "script.txt")) {
      scenarios.push_back({entry.path().filename().string(), entry.path()});
    }
  }
  // Directory iteration has no fixed order; sorting keeps the order of the tests the same from run
  // to run.
  std::sort(scenarios.begin(), scenarios.end(),
            [](const Scenario& a, const Scenario& b) { return a.name < b.name; });
  return scenarios;
}

// GoogleTest accepts only letters, digits and underscores here, so "save-disk" becomes
// "save_disk". The results must also be unique: two folders that differ only in such characters
// would clash.
std::string TestName(const testing::TestParamInfo<Scenario>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

bool Rewriting() {
  const char* setting = std::getenv("DONDON_UPDATE_SCENARIOS");
  return setting != nullptr && std::string_view(setting) == "1";
}

// A file that cannot be opened reads as empty text. ExtraArguments relies on this for scenarios
// without args, and PrintedJobs for a PDF that is not there.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Quotes a word for the shell. Nothing can be escaped within single quotes, so each one in the
// text closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Files under a directory by their relative paths.
std::map<std::string, fs::path> FilesUnder(const fs::path& directory) {
  std::map<std::string, fs::path> files;
  if (!fs::exists(directory)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    if (entry.is_regular_file()) {
      // Relative paths with forward slashes make the keys of two trees comparable. Empty folders
      // leave no trace in the map.
      files[fs::relative(entry.path(), directory).generic_string()] = entry.path();
    }
  }
  return files;
}

// Removing the old tree first keeps files the run no longer produces from surviving in the copy.
void ReplaceDirectory(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

// The drive letters a scenario uses: those with a fixture or with expected contents.
std::vector<char> DriveLetters(const fs::path& folder) {
  std::vector<char> letters;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string suffix(1, letter);
    if (fs::is_directory(folder / ("drive-" + suffix)) ||
        fs::is_directory(folder / ("expected-drive-" + suffix))) {
      letters.push_back(letter);
    }
  }
  return letters;
}

// Splits args at white space and drops what follows a #, so "--a 3 # note" gives "--a" and "3".
// Quotes have no meaning here: an argument cannot contain a space.
std::vector<std::string> ExtraArguments(const fs::path& folder) {
  std::vector<std::string> arguments;
  std::istringstream lines(ReadFile(folder / "args"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) arguments.push_back(word);
  }
  return arguments;
}

class ScenarioTest : public testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    std::random_device random;
    // The random number keeps runs of the same scenario at the same time out of each other's
    // files.
    work_ = fs::temp_directory_path() /
            ("dondon-scenario-" + GetParam().name + "-" + std::to_string(random()));
    fs::create_directories(work_ / "out");
    fs::create_directories(work_ / "cwd");
  }
  void TearDown() override {
    // A skipped test has not failed, so the scratch directory is also removed after a rewrite.
    if (HasFailure()) {
      std::cerr << "the run is kept in " << work_ << '\n';
    } else {
      fs::remove_all(work_);
    }
  }

  fs::path Drive(char letter) const { return work_ / (std::string("drive-") + letter); }
  fs::path Printer() const { return work_ / "printer"; }

  // Runs dondon-replay on the scenario; its exit status.
  int Replay(const Scenario& scenario) {
    // The run starts in an empty directory of its own, and env -u takes away the drive variables
    // of the calling shell, so that only the --drive flags below decide which drives exist.
    std::string command = "cd " + Quoted((work_ / "cwd").string()) + " && env";
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      command += std::string(" -u DONDON_DRIVE_") + letter;
    }
    // A run that hangs is stopped after 120 seconds, and timeout then gives status 124, which
    // fails the test.
    command += " timeout 120 " + Quoted(DONDON_REPLAY_PATH);
    for (const char letter : DriveLetters(scenario.folder)) {
      const fs::path fixture = scenario.folder / (std::string("drive-") + letter);
      if (fs::exists(fixture)) {
        // The run works on a copy, so what it writes never reaches the fixture.
        fs::copy(fixture, Drive(letter), fs::copy_options::recursive);
      } else {
        // A letter that has only expected contents starts as an empty drive.
        fs::create_directories(Drive(letter));
      }
      command += " --drive " + Quoted(std::string(1, letter) + "=" + Drive(letter).string());
    }
    if (fs::exists(scenario.folder / "expected-printer")) {
      fs::create_directories(Printer());
      command += " --printer " + Quoted(Printer().string());
    }
    for (const auto& argument : ExtraArguments(scenario.folder)) command += " " + Quoted(argument);
    // The shell writes the exit status to a file because std::system returns it in a form that
    // depends on the platform, and here it would be that of the echo. Output and errors share one
    // log, which the test shows on failure.
    command += " --out " + Quoted((work_ / "out").string()) + " " +
               Quoted((scenario.folder / "script.txt").string()) + " > " +
               Quoted((work_ / "log").string()) + " 2>&1; echo $? > " +
               Quoted((work_ / "status").string());
    std::system(command.c_str());
    return std::stoi("0" + ReadFile(work_ / "status"));
  }

  // Goes by the expected files alone: a snapshot the run wrote beyond them is no failure, unlike
  // an extra file on a drive or an extra print job.
  void CompareSnapshots(const fs::path& expected) {
    for (const auto& [name, path] : FilesUnder(expected)) {
      const fs::path produced = work_ / "out" / name;
      if (!fs::exists(produced)) {
        ADD_FAILURE() << "the run wrote no " << name;
        continue;
      }
      if (path.extension() == ".png") {
        // Decoded pixels are compared, so two files that pack the same picture differently count
        // as equal.
        const auto want = platform::ReadPng(ReadFile(path));
        const auto got = platform::ReadPng(ReadFile(produced));
        ASSERT_TRUE(want && got) << name << " is no picture the replay tool writes";
        std::size_t differing = 0;
        // The pictures may differ in size; the shorter length keeps the index within both, and
        // width and height are compared separately below.
        for (std::size_t i = 0; i < std::min(want->rgba.size(), got->rgba.size()); ++i) {
          differing += want->rgba[i] != got->rgba[i];
        }
        EXPECT_TRUE(want->width == got->width && want->height == got->height && differing == 0)
            << name << ": " << differing << " pixels differ";
      } else {
        EXPECT_EQ(ReadFile(produced), ReadFile(path)) << name;
      }
    }
  }

  void CompareDrive(char letter, const fs::path& expected) {
    const auto want = FilesUnder(expected);
    const auto got = FilesUnder(Drive(letter));
    for (const auto& [name, path] : want) {
      const auto found = got.find(name);
      if (found == got.end()) {
        ADD_FAILURE() << "drive " << letter << ": no " << name;
      } else {
        EXPECT_EQ(ReadFile(found->second), ReadFile(path)) << "drive " << letter << ": " << name;
      }
    }
    // The second pass catches files the run created or failed to delete, which the first cannot
    // see.
    for (const auto& [name, path] : got) {
      EXPECT_TRUE(want.count(name)) << "drive " << letter << ": unexpected " << name;
    }
  }

  // The jobs the printer received: the .prn files, each with its PDF.
  std::map<std::string, fs::path> PrintedJobs() {
    std::map<std::string, fs::path> jobs;
    for (const auto& [name, path] : FilesUnder(Printer())) {
      if (path.extension() != ".prn") continue;
      jobs[name] = path;
      // Only the opening bytes of the PDF are looked at; its contents are not compared. The check
      // sits here, so it applies when comparing and when rewriting.
      const fs::path pdf = fs::path(path).replace_extension(".pdf");
      EXPECT_TRUE(ReadFile(pdf).starts_with("%PDF-")) << "no PDF beside " << name;
    }
    return jobs;
  }

  void ComparePrinter(const fs::path& expected) {
    // Takes in every file of the folder, while the jobs received are .prn files only, so
    // expected-printer/ may hold nothing else.
    const auto want = FilesUnder(expected);
    const auto got = PrintedJobs();
    for (const auto& [name, path] : want) {
      const auto found = got.find(name);
      if (found == got.end()) {
        ADD_FAILURE() << "the printer received no " << name;
      } else {
        EXPECT_EQ(ReadFile(found->second), ReadFile(path)) << "printer: " << name;
      }
    }
    for (const auto& [name, path] : got) {
      EXPECT_TRUE(want.count(name)) << "printer: unexpected " << name;
    }
  }

  // Snapshots are added or overwritten one by one, while a drive or the printer folder is replaced
  // whole.
  void Rewrite(const Scenario& scenario) {
    const fs::path expected = scenario.folder / "expected";
    fs::create_directories(expected);
    for (const auto& [name, path] : FilesUnder(work_ / "out")) {
      // A picture is refreshed only where expected/ already has one of that name; text and
      // attribute snapshots are taken without that condition.
      const bool wanted = path.extension() != ".png" || fs::exists(expected / name);
      if (wanted) fs::copy_file(path, expected / name, fs::copy_options::overwrite_existing);
    }
    for (const char letter : DriveLetters(scenario.folder)) {
      const fs::path drive = scenario.folder / (std::string("expected-drive-") + letter);
      // Only a scenario that already has the folder gets it rewritten, so an empty
      // expected-drive-a/ is enough to ask for one.
      if (fs::exists(drive)) ReplaceDirectory(Drive(letter), drive);
    }
    const fs::path printer = scenario.folder / "expected-printer";
    if (fs::exists(printer)) {
      fs::remove_all(printer);
      fs::create_directories(printer);
      for (const auto& [name, path] : PrintedJobs()) fs::copy_file(path, printer / name);
    }
  }

  // Root of all the run touches: out, cwd, log, status, and the drives and printer where used.
  fs::path work_;
};

TEST_P(ScenarioTest, ReplaysAsExpected) {
  const Scenario& scenario = GetParam();
  const int status = Replay(scenario);
  // Stands before the rewriting, so a run that failed cannot replace the expected files.
  ASSERT_EQ(status, 0) << "dondon-replay said:\n" << ReadFile(work_ / "log");
  if (Rewriting()) {
    Rewrite(scenario);
    // Reported as skipped, not passed, since nothing was compared; it also leaves the test here.
    GTEST_SKIP() << "expected files rewritten for review";
  }
  ASSERT_TRUE(fs::is_directory(scenario.folder / "expected")) << "no expected/ folder";
  CompareSnapshots(scenario.folder / "expected");
  for (const char letter : DriveLetters(scenario.folder)) {
    const fs::path expected = scenario.folder / (std::string("expected-drive-") + letter);
    // A drive with only a fixture serves as input, and its contents afterwards are not checked.
    if (fs::exists(expected)) CompareDrive(letter, expected);
  }
  if (fs::exists(scenario.folder / "expected-printer")) {
    ComparePrinter(scenario.folder / "expected-printer");
  }
}

// The folders are looked up when the test program starts, so a new scenario needs no change here.
INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, testing::ValuesIn(DiscoverScenarios()), TestName);

}  // namespace
