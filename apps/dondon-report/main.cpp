// dondon-report: a whole class's compositions in one self-contained set of pages, with the
// figures of F3, F4 and F5 and where each problem stands.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/host/host_output_folder.h"
#include "frontends/host/program_arguments.h"
#include "report/class_report.h"
#include "report/command_line.h"
#include "report/input_files.h"
#include "report/report_files.h"
#include "report/word_lists.h"
#include "zip_inflate.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;

int Fail(int status, std::string_view message) {
  std::cerr << "dondon-report: " << message << '\n';
  return status;
}

// DONDON_REPORT_LISTS names a folder of word lists a teacher keeps; otherwise the lists
// installed beside the program, in ../share/dondon/report, or those the build tree keeps beside
// it in share/dondon/report.
fs::path WordListFolder(const char* argv0) {
  if (const char* folder = std::getenv("DONDON_REPORT_LISTS"); folder != nullptr && *folder) {
    return folder;
  }
  std::error_code failed;
  fs::path program = fs::read_symlink("/proc/self/exe", failed);
  if (failed) program = fs::absolute(argv0, failed);
  const fs::path lists = fs::path("share") / "dondon" / "report";
  const fs::path installed = program.parent_path().parent_path() / lists;
  return fs::is_directory(installed, failed) ? installed : program.parent_path() / lists;
}

// The time written on the pages as the report's making: SOURCE_DATE_EPOCH when set, as
// reproducible builds set it, so that two runs over the same files give the same pages.
std::time_t MadeTime() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr && *epoch) {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (*end == '\0') return static_cast<std::time_t>(seconds);
  }
  return std::time(nullptr);
}

// True when `inner` is `outer` or lies inside it.
bool Within(const fs::path& inner, const fs::path& outer) {
  std::error_code failed;
  const fs::path a = fs::weakly_canonical(fs::absolute(inner), failed);
  const fs::path b = fs::weakly_canonical(fs::absolute(outer), failed);
  const auto [end, rest] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

// True when `folder` holds a file the report would not have written there.
bool HoldsOtherFiles(const fs::path& folder) {
  std::error_code failed;
  for (fs::recursive_directory_iterator walk(folder, failed), end; !failed && walk != end;
       walk.increment(failed)) {
    if (!walk->is_directory(failed) &&
        !report::IsReportFileName(walk->path().filename().string())) {
      return true;
    }
  }
  return false;
}

// After the first second, one line on the terminal that counts the files read, then the pages
// written.
class ProgressLine {
 public:
  ProgressLine() : start_(std::chrono::steady_clock::now()), terminal_(isatty(STDERR_FILENO)) {}
  void Show(std::string_view what, std::size_t done, std::size_t total) {
    if (!terminal_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1)) return;
    if (shown_ && done != total && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    shown_ = true;
    std::cerr << "\rdondon-report: " << what << " " << done << " / " << total << std::flush;
  }
  // Ends the line, so that what follows starts on a line of its own.
  void End() {
    if (shown_) std::cerr << '\n';
    shown_ = false;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_;
  bool terminal_;
  bool shown_ = false;
};

int Run(const report::CommandLine& line, const char* argv0) {
  // The inputs are never written to, and no composition is left unread because it lies in
  // the folder the report goes to.
  for (const fs::path& input : line.inputs) {
    if (Within(input, line.out)) {
      return Fail(platform::kWrongArguments, "--out のフォルダ " + line.out.string() +
                                                 " の中に、読む " + input.string() +
                                                 " があります。ほかの --out を選んでください");
    }
    if (Within(line.out, input) && HoldsOtherFiles(line.out)) {
      return Fail(platform::kWrongArguments,
                  "--out のフォルダ " + line.out.string() +
                      " は読むフォルダの中にあって、作文でないファイルもあります。ほかの --out "
                      "を選んでください");
    }
  }
  const auto read = report::ReadWordLists(WordListFolder(argv0));
  if (const auto* failure = std::get_if<std::string>(&read)) return Fail(kFailed, *failure);
  const report::WordLists& lists = std::get<report::WordLists>(read);

  ProgressLine progress;
  platform::HostOutputFolder folder(line.out);
  const auto written = report::WriteClassReport(
      report::ListInputs(line.inputs, line.out, ZipInflate()), lists, line.options, MadeTime(),
      folder,
      [&](std::size_t done, std::size_t total) {
        progress.Show("ファイルを読んでいます", done, total);
      },
      [&](std::size_t done, std::size_t total) {
        progress.Show("ページを書いています", done, total);
      });
  progress.End();
  if (const auto* failure = std::get_if<std::string>(&written)) return Fail(kFailed, *failure);
  const report::ClassReport& built = std::get<report::ClassReport>(written);
  std::cout << "dondon-report: 作文 " << built.compositions.size() << "編、読めなかったファイル "
            << built.unreadable.size() << "、" << (line.out / report::kClassPageName).string()
            << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (const auto answered = platform::AnswerHelpOrVersion(report::kUsage, args, std::cout)) {
    return *answered;
  }
  const auto parsed = report::ParseCommandLine(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return platform::RefuseArguments(report::kUsage, *message, std::cerr);
  }
  try {
    return Run(std::get<report::CommandLine>(parsed), argv[0]);
  } catch (const std::exception& failure) {
    return Fail(kFailed, failure.what());
  }
}
