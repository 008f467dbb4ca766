/*
 * Collects a print job's bytes and, at EndJob, turns them into output according to a setting
 * parsed from text. Raw output sends the bytes on as they are; the other outputs first draw the
 * job as a PDF, then hand it to lp through a temporary file or store it under the next free
 * number. Work that may block, on a device or in lp, runs through RunBounded under the printer's
 * timeout. The place of the last successful printout is kept for LastPrintout, while the job-files
 * printer simply writes both forms of each job.
 */
#include "frontends/host/printer/host_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "frontends/host/printer/bounded_child.h"
#include "frontends/host/printer/pdf_sheets.h"
#include "platform/input_method_text.h"
#include "platform/printed_pages.h"

extern char** environ;

namespace platform {

namespace {

constexpr int kMostNumberedFiles = 9999;
// RunBounded counts any exit status but 0 as failure, so a program that cannot be started fails
// like one that ran badly.
constexpr int kExecFailed = 127;

// An empty string means that no PDF could be made; both callers test for it before they write or
// print anything.
std::string PdfOfJob(std::string_view job) { return PdfOfSheets(PrintSheets(job)); }

// "stem-001.ext": the number in at least three digits.
std::string NumberedName(std::string_view stem, int number, std::string_view extension) {
  std::string digits = std::to_string(number);
  // 7 becomes "007" and 42 becomes "042", while 1234 keeps its four digits.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return std::string(stem) + "-" + digits + std::string(extension);
}

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the bytes, so the loop goes on with the rest until nothing is
    // left.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Opens `path` for writing with `flags` added, writes `bytes` and closes it.
bool WriteFileWith(const std::filesystem::path& path, int flags, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, bytes);
  // close comes first in the condition, so the descriptor is released even after a failed write;
  // an error that shows only at closing also counts as failure.
  return close(file) == 0 && written;
}

// Writes `pdf` into the first of print-001.pdf, print-002.pdf ... in `directory` that does not
// exist yet, and gives its path; an existing file is never touched.
std::optional<std::filesystem::path> WriteNewPdfFile(const std::filesystem::path& directory,
                                                     std::string_view pdf) {
  for (int number = 1; number <= kMostNumberedFiles; ++number) {
    std::filesystem::path path = directory / NumberedName("print", number, ".pdf");
    // O_EXCL makes the test for an existing file and its creation one step, so two programs
    // printing at once cannot take the same number. Only EEXIST moves on to the next number; a
    // missing directory, for one, ends the search at once.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    const bool written = WriteAll(file, pdf);
    if (close(file) != 0 || !written) {
      // The file was made by this call, so removing it loses nothing older and leaves no partial
      // PDF behind to use up a number.
      unlink(path.c_str());
      return std::nullopt;
    }
    return path;
  }
  return std::nullopt;
}

// The first executable `name` in the directories of PATH.
std::optional<std::string> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view directories = path != nullptr ? path : "/usr/bin:/bin";
  for (;;) {
    const std::size_t end = directories.find(':');
    const std::string_view directory = directories.substr(0, end);
    // An empty entry in PATH, as in "/bin::/usr/bin", stands for the current directory.
    const std::string candidate = std::string(directory.empty() ? "." : directory) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string_view::npos) return std::nullopt;
    directories.remove_prefix(end + 1);
  }
}

// Runs `program` with `arguments` (no shell in between), its standard output discarded, and
// waits for it at most `timeout`; true when it exits with 0.
bool RunAndWait(const std::string& program, std::vector<std::string> arguments,
                std::chrono::milliseconds timeout) {
  // The argument list is built before the fork, so the child need not allocate. Its pointers lead
  // into the strings of arguments, which must stay unchanged until RunBounded returns; execve
  // wants a null pointer at the end.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int discard = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const bool done = RunBounded(
      [&] {
        // The copy made by dup2 does not inherit close-on-exec, so standard output stays open in
        // the new program while discard itself is closed there.
        if (discard >= 0) dup2(discard, STDOUT_FILENO);
        // execve returns only when it fails; otherwise the new program's own exit status is what
        // RunBounded sees.
        execve(program.c_str(), argv.data(), environ);
        return kExecFailed;
      },
      timeout);
  if (discard >= 0) close(discard);
  return done;
}

// Hands the PDF to the system's print command through a temporary file.
bool HandToLp(const std::string& destination, std::string_view pdf,
              std::chrono::milliseconds timeout) {
  const std::optional<std::string> lp = FindProgram("lp");
  if (!lp) return false;
  const char* temporary = std::getenv("TMPDIR");
  std::string path =
      std::string(temporary != nullptr && *temporary ? temporary : "/tmp") + "/dondon-print-XXXXXX";
  // mkstemp replaces the six X in path itself, so from here on path names the file created.
  const int file = mkstemp(path.data());
  if (file < 0) return false;
  const bool written = WriteAll(file, pdf);
  bool printed = close(file) == 0 && written;
  if (printed) {
    std::vector<std::string> arguments = {"lp"};
    // With an empty destination -d is left out and lp chooses its default; "--" ends the options,
    // so that the path is taken as a file name.
    if (!destination.empty()) arguments.insert(arguments.end(), {"-d", destination});
    arguments.insert(arguments.end(), {"--", path});
    printed = RunAndWait(*lp, std::move(arguments), timeout);
  }
  // By now lp has ended or been killed, and the temporary file goes whether or not it printed.
  unlink(path.c_str());
  return printed;
}

}  // namespace

std::optional<PrinterSetting> ParsePrinterSetting(const char* value,
                                                  const std::filesystem::path& defaultDirectory) {
  const std::string_view setting = value != nullptr ? value : "";
  // Gives what follows the prefix, or nullopt when nothing does: "lp:office" yields "office", but
  // a bare "lp:" matches no form and makes the whole setting invalid.
  const auto after = [&](std::string_view prefix) -> std::optional<std::string> {
    if (!setting.starts_with(prefix) || setting.size() == prefix.size()) return std::nullopt;
    return std::string(setting.substr(prefix.size()));
  };
  if (setting.empty()) {
    return PrinterSetting{PrinterSetting::Output::kPrinterElsePdf, defaultDirectory.string()};
  }
  if (setting == "pdf") {
    return PrinterSetting{PrinterSetting::Output::kPdfFile, defaultDirectory.string()};
  }
  if (setting == "lp") return PrinterSetting{PrinterSetting::Output::kLp, ""};
  if (auto directory = after("pdf:")) {
    return PrinterSetting{PrinterSetting::Output::kPdfFile, std::move(*directory)};
  }
  if (auto destination = after("lp:")) {
    return PrinterSetting{PrinterSetting::Output::kLp, std::move(*destination)};
  }
  if (auto path = after("raw:")) return PrinterSetting{PrinterSetting::Output::kRaw, *path};
  return std::nullopt;
}

PrintoutPlace FilePlace(const std::filesystem::path& file, const char* home) {
  std::string path = file.string();
  const std::string_view homeDirectory = home != nullptr ? home : "";
  // The slash after the home directory must match too: with home "/home/ann", "/home/ann/a.pdf"
  // becomes "~/a.pdf" but "/home/anna/a.pdf" stays whole. A home of "/" or an empty one is never
  // shortened.
  if (homeDirectory.size() > 1 && path.starts_with(homeDirectory) &&
      path.size() > homeDirectory.size() && path[homeDirectory.size()] == '/') {
    path.replace(0, homeDirectory.size(), "~");
  }
  return {PrintoutPlace::Kind::File, ToCommittedText(path).bytes};
}

bool HostPrinter::EndJob() {
  // The job and the old place are cleared before any output is tried, so a failed job neither
  // leaks into the next one nor leaves an earlier printout's place to be reported.
  const std::string job = std::move(job_);
  job_.clear();
  place_ = {};
  return MakeOutput(job);
}

bool HostPrinter::MakeOutput(const std::string& job) {
  const auto toFile = [&](const std::filesystem::path& file) {
    place_ = FilePlace(file, std::getenv("HOME"));
    return true;
  };
  // Raw output is settled before the PDF is drawn, so it works even where no PDF can be made.
  if (setting_.output == PrinterSetting::Output::kRaw) {
    // A device may block on its opening or its writing: a child does both. Its path is made
    // before, as the child of a program with threads should not allocate.
    const std::filesystem::path device = setting_.target;
    if (!RunBounded([&] { return WriteFileWith(device, O_CREAT | O_APPEND, job) ? 0 : 1; },
                    timeout_)) {
      return false;
    }
    // A printer's device is the printer; a file is told as a file.
    if (std::filesystem::is_regular_file(setting_.target)) return toFile(setting_.target);
    place_.kind = PrintoutPlace::Kind::Printer;
    return true;
  }
  const std::string pdf = PdfOfJob(job);
  if (pdf.empty()) return false;
  switch (setting_.output) {
    case PrinterSetting::Output::kPrinterElsePdf: {
      // lp without a destination fails where no default printer is set up.
      if (HandToLp("", pdf, timeout_)) {
        place_.kind = PrintoutPlace::Kind::Printer;
        return true;
      }
      std::error_code error;
      // The error is not examined, because a directory that could not be made lets WriteNewPdfFile
      // fail just below.
      std::filesystem::create_directories(setting_.target, error);
      const auto file = WriteNewPdfFile(setting_.target, pdf);
      return file && toFile(*file);
    }
    case PrinterSetting::Output::kPdfFile: {
      const auto file = WriteNewPdfFile(setting_.target, pdf);
      return file && toFile(*file);
    }
    case PrinterSetting::Output::kLp:
      if (!HandToLp(setting_.target, pdf, timeout_)) return false;
      place_.kind = PrintoutPlace::Kind::Printer;
      return true;
    case PrinterSetting::Output::kRaw:
      break;
  }
  return false;
}

std::chrono::milliseconds PrintTimeout(const char* value) {
  const std::string_view setting = value != nullptr ? value : "";
  int seconds = 0;
  const auto [end, error] =
      std::from_chars(setting.data(), setting.data() + setting.size(), seconds);
  // The number must fill the whole value: "30s" stops before the end, "-5" and "0" fall below the
  // range, and a number too large for int comes back as an error. All of them get the default.
  if (setting.empty() || error != std::errc() || end != setting.data() + setting.size() ||
      seconds < 1 || seconds > kLongestPrintTimeout) {
    if (!setting.empty()) {
      std::cerr << "dondon: DONDON_PRINT_TIMEOUT wants whole seconds from 1 to "
                << kLongestPrintTimeout << "; printing waits "
                << kDefaultPrintTimeout.count() / 1000 << " s\n";
    }
    return kDefaultPrintTimeout;
  }
  return std::chrono::seconds(seconds);
}

std::unique_ptr<Printer> MakeHostPrinter(const char* value,
                                         const std::filesystem::path& printoutsDirectory) {
  // A null value parses as the default setting, so the message below is reached only with a real
  // string.
  if (std::optional<PrinterSetting> setting = ParsePrinterSetting(value, printoutsDirectory)) {
    return std::make_unique<HostPrinter>(std::move(*setting),
                                         PrintTimeout(std::getenv("DONDON_PRINT_TIMEOUT")));
  }
  std::cerr << "dondon: DONDON_PRINTER=" << value
            << " is none of pdf:DIR, lp, lp:NAME, raw:PATH; nothing can be printed\n";
  return std::make_unique<Printer>();
}

bool JobFilesPrinter::EndJob() {
  const std::string job = std::move(job_);
  job_.clear();
  // Counted before anything can fail, so the numbers in the file names keep step with the jobs: if
  // job 2 fails, the next is still job-003.
  ++jobs_;
  const std::string pdf = PdfOfJob(job);
  const bool raw =
      WriteFileWith(directory_ / NumberedName("job", jobs_, ".prn"), O_CREAT | O_TRUNC, job);
  // Written apart from the raw file, so a failure of one does not stop the other from being tried.
  const bool drawn = !pdf.empty() && WriteFileWith(directory_ / NumberedName("job", jobs_, ".pdf"),
                                                   O_CREAT | O_TRUNC, pdf);
  return raw && drawn;
}

}  // namespace platform
