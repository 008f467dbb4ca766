/*
 * Sends small jobs through the host printers and checks what comes out: PDF files, raw bytes, or
 * the arguments and file given to an lp command. Most tests make a ScratchDirectory first, put
 * what the printer will meet into it, then run a job through Print and look at the files left.
 * FakeLp and HangingLp change PATH for the whole process while they live, so they must exist
 * before the job is printed and be gone before another test relies on PATH. The last tests read
 * finished PDFs back with poppler's tools and are skipped where pdfinfo is not installed.
 */
#include "frontends/host/printer/host_printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "commands/print_stream.h"
#include "frontends/host/printer/pdf_sheets.h"
#include "frontends/host/termination_signals.h"
#include "platform/printed_pages.h"
#include "sjis/sjis.h"

namespace {

namespace fs = std::filesystem;
using platform::PrinterSetting;
using Output = platform::PrinterSetting::Output;

// A fresh directory for one test, removed afterwards. A random part keeps test runs that go on
// at the same time out of each other's way.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("dondon-printer-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
             std::to_string(std::random_device{}()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDirectory() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A file that is missing or cannot be opened reads as an empty string, not as an error.
// HangingLp::Pid() depends on this while it waits for the script to write its id.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. The lp
// scripts need that, since they are run soon after being written.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The job goes over in two pieces, so a printer has to join what separate Send calls bring:
// "a\r\n" has 3 bytes and arrives as "a" and then "\r\n". The result is that of EndJob, the only
// step here that reports success or failure.
bool Print(platform::Printer& printer, const std::string& job) {
  printer.BeginJob();
  printer.Send(job.substr(0, job.size() / 2));
  printer.Send(job.substr(job.size() / 2));
  return printer.EndJob();
}

// One value of the setting and what it should parse to. A null `value` stands for a setting that
// is not there, and an empty `setting` means the value must be refused.
struct SettingCase {
  const char* name;
  const char* value;
  std::optional<PrinterSetting> setting;
};

// GoogleTest finds this by its name and argument type and uses it to show a case by its name.
void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.name; }

class ParsePrinterSettingTest : public testing::TestWithParam<SettingCase> {};

TEST_P(ParsePrinterSettingTest, ReadsTheValue) {
  // "/drive/a" is the fallback folder. It comes back in the cases that name no directory of their
  // own and must not show up in the others.
  EXPECT_EQ(platform::ParsePrinterSetting(GetParam().value, "/drive/a"), GetParam().setting);
}

// A bare word takes its default, but a colon with nothing after it is refused: "pdf" gives the
// fallback folder while "pdf:" gives nullopt. The words are matched by case, so "PDF:/tmp" is
// refused too.
INSTANTIATE_TEST_SUITE_P(
    Values, ParsePrinterSettingTest,
    testing::Values(
        SettingCase{"Unset", nullptr, PrinterSetting{Output::kPrinterElsePdf, "/drive/a"}},
        SettingCase{"Empty", "", PrinterSetting{Output::kPrinterElsePdf, "/drive/a"}},
        SettingCase{"PdfAlone", "pdf", PrinterSetting{Output::kPdfFile, "/drive/a"}},
        SettingCase{"PdfDirectory", "pdf:/tmp/out", PrinterSetting{Output::kPdfFile, "/tmp/out"}},
        SettingCase{"Lp", "lp", PrinterSetting{Output::kLp, ""}},
        SettingCase{"LpDestination", "lp:office", PrinterSetting{Output::kLp, "office"}},
        SettingCase{"Raw", "raw:/dev/usb/lp0", PrinterSetting{Output::kRaw, "/dev/usb/lp0"}},
        SettingCase{"RawWithoutPath", "raw:", std::nullopt},
        SettingCase{"LpWithoutName", "lp:", std::nullopt},
        SettingCase{"PdfWithoutDirectory", "pdf:", std::nullopt},
        SettingCase{"Unknown", "laser", std::nullopt},
        SettingCase{"UpperCase", "PDF:/tmp", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A bad setting still yields a printer object, so the caller needs no null check; the failure
// shows when the job ends, and no file is made.
TEST(MakeHostPrinter, AnUnreadableSettingGivesAPrinterThatFails) {
  ScratchDirectory directory;
  const auto printer = platform::MakeHostPrinter("laser", directory.path());
  EXPECT_FALSE(Print(*printer, "a\r\n"));
  EXPECT_TRUE(fs::is_empty(directory.path()));
}

TEST(HostPrinter, WritesEachJobAsANewPdfFileBesideTheOthers) {
  ScratchDirectory directory;
  // The number 002 is taken beforehand, so the first job gets 001 and the second must step over
  // the old file to 003.
  WriteFile(directory.path() / "print-002.pdf", "an earlier printout");
  const auto printer = platform::MakeHostPrinter("pdf", directory.path());
  EXPECT_TRUE(Print(*printer, "first\r\n"));
  EXPECT_TRUE(Print(*printer, "second\r\n"));
  EXPECT_TRUE(ReadFile(directory.path() / "print-001.pdf").starts_with("%PDF-"));
  EXPECT_EQ(ReadFile(directory.path() / "print-002.pdf"), "an earlier printout");
  EXPECT_TRUE(ReadFile(directory.path() / "print-003.pdf").starts_with("%PDF-"));
}

TEST(HostPrinter, FailsWhenThePdfCannotBeWritten) {
  ScratchDirectory directory;
  // A PDF folder that was asked for by name is not created when it is missing; the job fails
  // instead.
  platform::HostPrinter printer({Output::kPdfFile, (directory.path() / "missing").string()});
  EXPECT_FALSE(Print(printer, "a\r\n"));
}

TEST(HostPrinter, AppendsTheRawBytes) {
  ScratchDirectory directory;
  const fs::path device = directory.path() / "device";
  WriteFile(device, "before;");
  platform::HostPrinter printer({Output::kRaw, device.string()});
  // A two-byte Shift-JIS character, a form feed and bare line feeds: bytes that a text conversion
  // would change. The 10 bytes are split after the form feed by Print, and must reach the device
  // unaltered after what was already there.
  const std::string job = "\x82\xa0\r\n\f\r\n\n\r\n";
  EXPECT_TRUE(Print(printer, job));
  EXPECT_TRUE(Print(printer, "b\r\n"));
  EXPECT_EQ(ReadFile(device), "before;" + job + "b\r\n");

  // The parent folder "no" does not exist, so the file can be neither opened nor created.
  platform::HostPrinter nowhere({Output::kRaw, (directory.path() / "no" / "device").string()});
  EXPECT_FALSE(Print(nowhere, job));
}

// Puts a stand-in for the system's print command first on PATH for one test: it notes its
// arguments and the file it was given, and exits with `status`.
class FakeLp {
 public:
  FakeLp(const fs::path& directory, int status) : directory_(directory) {
    const char* path = std::getenv("PATH");
    oldPath_ = path != nullptr ? path : "";
    const fs::path script = directory / "lp";
    // The script writes each argument on a line of its own, so one with spaces can be told from
    // several. The empty loop leaves the last argument in `last`, which is the PDF's path; it is
    // copied because the printer removes its temporary file afterwards.
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + (directory / "arguments").string() +
                          "'\nfor last; do :; done\ncp \"$last\" '" +
                          (directory / "printed.pdf").string() + "'\nexit " +
                          std::to_string(status) + "\n");
    fs::permissions(script, fs::perms::owner_all);
    // The directory goes in front of the old PATH rather than replacing it, because the script
    // itself still has to find cp.
    setenv("PATH", (directory.string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeLp() { setenv("PATH", oldPath_.c_str(), 1); }
  std::string Arguments() const { return ReadFile(directory_ / "arguments"); }
  std::string Printed() const { return ReadFile(directory_ / "printed.pdf"); }

 private:
  fs::path directory_;
  std::string oldPath_;
};

TEST(HostPrinter, HandsThePdfToLpWithFixedArguments) {
  ScratchDirectory directory;
  const FakeLp lp(directory.path(), 0);
  // A destination full of shell characters has to arrive as one argument after -d, which shows
  // that no shell takes it apart.
  platform::HostPrinter printer({Output::kLp, "office; rm -rf /"});
  EXPECT_TRUE(Print(printer, "a\r\n"));
  const std::string arguments = lp.Arguments();
  EXPECT_TRUE(arguments.starts_with("-d\noffice; rm -rf /\n--\n")) << arguments;
  EXPECT_TRUE(lp.Printed().starts_with("%PDF-"));
  // What follows the last "--" line is the temporary file's path and a newline; the 3 skips
  // "--\n", and the newline is cut off before the check that the file is gone.
  const std::string temporary = arguments.substr(arguments.rfind("--\n") + 3);
  EXPECT_FALSE(fs::exists(temporary.substr(0, temporary.size() - 1))) << "temporary file left";

  platform::HostPrinter toDefault({Output::kLp, ""});
  EXPECT_TRUE(Print(toDefault, "a\r\n"));
  EXPECT_TRUE(lp.Arguments().starts_with("--\n")) << lp.Arguments();
}

TEST(HostPrinter, FailsWhenLpFailsOrIsMissing) {
  ScratchDirectory directory;
  {
    const FakeLp lp(directory.path(), 1);
    platform::HostPrinter printer({Output::kLp, ""});
    EXPECT_FALSE(Print(printer, "a\r\n"));
  }
  const char* path = std::getenv("PATH");
  const std::string oldPath = path != nullptr ? path : "";
  // The folder "empty" is never made, so no lp can be found on this PATH. The old value is put
  // back right after the job.
  setenv("PATH", (directory.path() / "empty").c_str(), 1);
  platform::HostPrinter printer({Output::kLp, ""});
  EXPECT_FALSE(Print(printer, "a\r\n"));
  setenv("PATH", oldPath.c_str(), 1);
}

// By default the system's default printer takes the printout; where lp fails (no default
// printer, no print system) it becomes a PDF file in its folder, made when missing.
TEST(HostPrinter, TheDefaultPrinterElseAPdfFileAndTellsWhichItWas) {
  using Kind = platform::PrintoutPlace::Kind;
  ScratchDirectory directory;
  const fs::path printouts = directory.path() / "printouts";
  {
    const FakeLp lp(directory.path(), 0);
    const auto printer = platform::MakeHostPrinter(nullptr, printouts);
    EXPECT_TRUE(Print(*printer, "a\r\n"));
    EXPECT_TRUE(lp.Arguments().starts_with("--\n")) << lp.Arguments();
    EXPECT_EQ(printer->LastPrintout().kind, Kind::Printer);
    EXPECT_FALSE(fs::exists(printouts));
  }
  const FakeLp noDefault(directory.path(), 1);
  const auto printer = platform::MakeHostPrinter(nullptr, printouts);
  EXPECT_TRUE(Print(*printer, "a\r\n"));
  EXPECT_TRUE(ReadFile(printouts / "print-001.pdf").starts_with("%PDF-"));
  const platform::PrintoutPlace place = printer->LastPrintout();
  EXPECT_EQ(place.kind, Kind::File);
  EXPECT_EQ(place.file, (printouts / "print-001.pdf").string());
}

TEST(HostPrinter, TellsTheFileOrDeviceOfEachPrintout) {
  using Kind = platform::PrintoutPlace::Kind;
  ScratchDirectory directory;
  platform::HostPrinter pdf({Output::kPdfFile, directory.path().string()});
  // Before any job there is no place to tell, and the failed job at the end leaves it untold as
  // well.
  EXPECT_EQ(pdf.LastPrintout().kind, Kind::Untold);
  EXPECT_TRUE(Print(pdf, "a\r\n"));
  EXPECT_EQ(pdf.LastPrintout().file, (directory.path() / "print-001.pdf").string());
  // The same raw output is told in two ways: a regular file counts as a file, while the character
  // device /dev/null counts as a printer.
  platform::HostPrinter file({Output::kRaw, (directory.path() / "bytes").string()});
  EXPECT_TRUE(Print(file, "a\r\n"));
  EXPECT_EQ(file.LastPrintout().kind, Kind::File);
  platform::HostPrinter device({Output::kRaw, "/dev/null"});
  EXPECT_TRUE(Print(device, "a\r\n"));
  EXPECT_EQ(device.LastPrintout().kind, Kind::Printer);
  platform::HostPrinter missing({Output::kPdfFile, (directory.path() / "missing").string()});
  EXPECT_FALSE(Print(missing, "a\r\n"));
  EXPECT_EQ(missing.LastPrintout().kind, Kind::Untold);
}

TEST(FilePlace, TheHomeDirectoryAsATildeInShiftJis) {
  EXPECT_EQ(platform::FilePlace("/home/hanako/さくぶん/print-001.pdf", "/home/hanako").file,
            "~/\x82\xb3\x82\xad\x82\xd4\x82\xf1/print-001.pdf");
  // The home directory must match as a whole path component: "/home/hanakoko" begins with
  // "/home/hanako" but keeps its full path. Without a home, or with "/" as home, the path is not
  // shortened either.
  EXPECT_EQ(platform::FilePlace("/home/hanakoko/a.pdf", "/home/hanako").file,
            "/home/hanakoko/a.pdf");
  EXPECT_EQ(platform::FilePlace("/srv/a.pdf", nullptr).file, "/srv/a.pdf");
  EXPECT_EQ(platform::FilePlace("/a.pdf", "/").file, "/a.pdf");
}

// A print command that never returns: it notes its process id, then sleeps.
class HangingLp {
 public:
  explicit HangingLp(const fs::path& directory) : directory_(directory) {
    const char* path = std::getenv("PATH");
    oldPath_ = path != nullptr ? path : "";
    const char* temporary = std::getenv("TMPDIR");
    oldTemporary_ = temporary != nullptr ? temporary : "";
    const fs::path script = directory / "lp";
    // The id is written to another name and then moved, so a reader sees either no file or a
    // complete one. With exec, sleep takes over the shell's process id, so the noted id is that of
    // the process that hangs.
    WriteFile(script, "#!/bin/sh\necho $$ > '" + (directory / "pid").string() + ".new'\nmv '" +
                          (directory / "pid").string() + ".new' '" + (directory / "pid").string() +
                          "'\nexec sleep 1000\n");
    fs::permissions(script, fs::perms::owner_all);
    fs::create_directory(directory / "temporary");
    setenv("PATH", (directory.string() + ":" + oldPath_).c_str(), 1);
    // Temporary files are sent to a folder of their own, so that anything left in it afterwards
    // comes from the print job.
    setenv("TMPDIR", (directory / "temporary").c_str(), 1);
  }
  ~HangingLp() {
    setenv("PATH", oldPath_.c_str(), 1);
    // An empty saved value stands for a TMPDIR that was not set, so the variable is removed rather
    // than set to nothing.
    if (oldTemporary_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", oldTemporary_.c_str(), 1);
    }
  }
  // The print command's process id, once it runs.
  std::optional<pid_t> Pid() const {
    const std::string pid = ReadFile(directory_ / "pid");
    if (pid.empty()) return std::nullopt;
    return static_cast<pid_t>(std::stoi(pid));
  }
  bool TemporaryFilesLeft() const { return !fs::is_empty(directory_ / "temporary"); }

 private:
  fs::path directory_;
  std::string oldPath_;
  std::string oldTemporary_;
};

// Signal 0 is not delivered and only tests whether the process exists. A child that has ended but
// was not waited for still exists, so this also demands that the print command was reaped.
bool Gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

TEST(HostPrinter, APrintCommandOrDeviceThatHangsIsEndedAtTheTimeOut) {
  ScratchDirectory directory;
  const HangingLp lp(directory.path());
  const fs::path fifo = directory.path() / "device";  // a device no one reads: opening blocks
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<PrinterSetting> settings = {{Output::kLp, ""}, {Output::kRaw, fifo.string()}};
  for (const PrinterSetting& setting : settings) {
    SCOPED_TRACE(setting.output == Output::kLp ? "lp" : "raw");
    // The 300 ms must leave the script time to note its id, which is asserted after the loop. The
    // 20 s limit is loose for slow machines, yet far below the 1000 s that the command sleeps.
    platform::HostPrinter printer(setting, std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Print(printer, "a\r\n"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  }
  ASSERT_TRUE(lp.Pid().has_value()) << "lp never ran";
  EXPECT_TRUE(Gone(*lp.Pid())) << "lp was left running";
  EXPECT_FALSE(lp.TemporaryFilesLeft());
}

TEST(HostPrinter, ATerminationSignalEndsAHangingPrintCommand) {
  ScratchDirectory directory;
  const HangingLp lp(directory.path());
  // The job is printed in a child process, so that the signal does not strike the test program
  // itself.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::CatchTerminationSignals();
    platform::HostPrinter printer({Output::kLp, ""}, std::chrono::seconds(600));
    const bool printed = Print(printer, "a\r\n");
    // The status is 0 only if the job failed and the signal was noted. Leaving by _exit skips the
    // child's copies of the destructors, which would remove the directory the parent still
    // examines.
    _exit(!printed && platform::TerminationRequested() ? 0 : 2);
  }
  // Waits up to 10 s (2000 times 5 ms) for lp to run, so that the signal comes in the middle of
  // the printing.
  for (int wait = 0; wait < 2000 && !lp.Pid(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(lp.Pid().has_value()) << "lp never ran";
  kill(child, SIGTERM);
  int status = 0;
  pid_t done = 0;
  // This wait is also about 10 s, far short of the printer's 600 s time-out, so a child that ends
  // in time was stopped by the signal.
  for (int wait = 0; wait < 2000 && done == 0; ++wait) {
    done = waitpid(child, &status, WNOHANG);
    if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (done == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "printing went on after the signal";
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the signal ended the process at once";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(Gone(*lp.Pid())) << "lp was left running";
  EXPECT_FALSE(lp.TemporaryFilesLeft());
}

TEST(PrintTimeout, WholeSecondsInRangeOrTheDefault) {
  using std::chrono::seconds;
  EXPECT_EQ(platform::PrintTimeout(nullptr), platform::kDefaultPrintTimeout);
  EXPECT_EQ(platform::PrintTimeout("5"), seconds(5));
  EXPECT_EQ(platform::PrintTimeout("3600"), seconds(3600));
  // The whole text must be a number from the range: 3600 is taken and 3601 is not, and "5s" is
  // refused rather than read as 5.
  for (const char* bad : {"", "0", "-3", "3601", "5s", "1.5", "x"}) {
    EXPECT_EQ(platform::PrintTimeout(bad), platform::kDefaultPrintTimeout) << bad;
  }
}

TEST(JobFilesPrinter, WritesTheBytesAndThePdfOfEveryJob) {
  ScratchDirectory directory;
  platform::JobFilesPrinter printer(directory.path());
  EXPECT_TRUE(Print(printer, "one\r\n\n\r\n"));
  EXPECT_TRUE(Print(printer, "two\r\n\n\r\n"));
  EXPECT_EQ(ReadFile(directory.path() / "job-001.prn"), "one\r\n\n\r\n");
  EXPECT_EQ(ReadFile(directory.path() / "job-002.prn"), "two\r\n\n\r\n");
  EXPECT_TRUE(ReadFile(directory.path() / "job-001.pdf").starts_with("%PDF-"));
  EXPECT_TRUE(ReadFile(directory.path() / "job-002.pdf").starts_with("%PDF-"));
}

// Runs a poppler tool on `pdf` and returns what it wrote; nullopt when the tool is missing.
std::optional<std::string> Poppler(const std::string& tool, const fs::path& pdf,
                                   const fs::path& out) {
  // A missing tool gives nullopt so that the caller can skip, while a tool that runs and fails is
  // a test failure, with its error text in the returned output.
  if (std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) != 0) return std::nullopt;
  const std::string command = tool + " '" + pdf.string() + "' > '" + out.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadFile(out);
}

// The value of one "Name:   value" line of pdfinfo's report.
std::string InfoField(const std::string& info, const std::string& name) {
  // Takes the text from the first non-space after the colon to the line's end: "Pages:   4" gives
  // "4". A name not in the report gives an empty string.
  const std::size_t at = info.find(name + ":");
  if (at == std::string::npos) return "";
  const std::size_t start = info.find_first_not_of(' ', at + name.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// Unlike pdfinfo, pdftotext is given its output file as an argument, so Poppler's redirection does
// not serve here.
std::optional<std::string> PdfText(const fs::path& pdf, const fs::path& directory) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return std::nullopt;
  const fs::path out = directory / "text.txt";
  const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + out.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadFile(out);
}

TEST(PdfOfSheets, HasThePrintersPagesAndSearchableText) {
  ScratchDirectory directory;
  document::Document document;
  document.LineCount = 3;
  // Lines are stored from index 1. This one is ten two-byte characters, 20 bytes, so at 10 bytes a
  // line it breaks in two, and the three lines make the four pages expected below.
  document.TextBuffer[1] = sjis::FromUtf8("あいうえおかきくけこ").value();
  document.TextBuffer[2] = "DonDon 123";
  document.TextBuffer[3] = sjis::FromUtf8("ｱﾀﾗｼｲ作文。").value();
  const fs::path pdf = directory.path() / "job.pdf";
  WriteFile(pdf,
            platform::PdfOfSheets(platform::PrintSheets(commands::PrintStream(document, 10, 2))));

  const auto info = Poppler("pdfinfo", pdf, directory.path() / "info.txt");
  if (!info) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  EXPECT_EQ(InfoField(*info, "Pages"), "4");
  EXPECT_EQ(InfoField(*info, "Page size"), "595.28 x 841.89 pts (A4)");

  const auto text = PdfText(pdf, directory.path());
  // pdfinfo was found above, so a missing pdftotext fails the test instead of skipping it.
  ASSERT_TRUE(text.has_value());
  // Ten bytes a line: "あいうえお", "かきくけこ", "DonDon 123", "ｱﾀﾗｼｲ作文。".
  const std::vector<std::string> pages = {"あいうえお", "かきくけこ", "DonDon 123", "ｱﾀﾗｼｲ作文。"};
  std::size_t from = 0;
  for (const std::string& page : pages) {
    const std::size_t at = text->find(page, from);
    ASSERT_NE(at, std::string::npos) << page << " in\n" << *text;
    const std::size_t feed = text->find('\f', at);
    // pdftotext ends each page with a form feed. If the first feed after `from` is also the first
    // after the match, no page break lies between them, so the text is on the very next page; the
    // search then goes on behind that feed.
    EXPECT_EQ(text->find('\f', from), feed) << page << " is not alone on its page";
    from = feed + 1;
  }
}

TEST(PdfOfSheets, AnEmptyJobIsOneBlankPage) {
  ScratchDirectory directory;
  const fs::path pdf = directory.path() / "job.pdf";
  // With no sheets at all the result must still be a PDF that pdfinfo can read.
  WriteFile(pdf, platform::PdfOfSheets({}));
  const auto info = Poppler("pdfinfo", pdf, directory.path() / "info.txt");
  if (!info) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  EXPECT_EQ(InfoField(*info, "Pages"), "1");
}

}  // namespace
