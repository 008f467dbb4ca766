// The printers of the host system: PDF files, the system's print command, or raw bytes.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace platform {

struct PrinterSetting {
  enum class Output {
    kPrinterElsePdf,  // the system's default printer; where there is none, kPdfFile in `target`,
                      // a directory made when it is missing
    kPdfFile,         // a new PDF file per job in `target`, a directory
    kLp,   // the job's PDF handed to `lp`, to the destination `target` (empty: the default)
    kRaw,  // the job's bytes appended to `target`, a printer device or a file
  };
  Output output = Output::kPrinterElsePdf;
  std::string target;
  bool operator==(const PrinterSetting&) const = default;
};

// The value of DONDON_PRINTER: "pdf:DIR", "lp", "lp:NAME" or "raw:PATH"; no value, or an empty
// one, is the default printer, else PDF files in `defaultDirectory`. nullopt for anything else.
std::optional<PrinterSetting> ParsePrinterSetting(const char* value,
                                                  const std::filesystem::path& defaultDirectory);

// How long a job may take to reach a print command or a device before it counts as failed.
inline constexpr std::chrono::milliseconds kDefaultPrintTimeout = std::chrono::seconds(30);
inline constexpr int kLongestPrintTimeout = 3600;  // seconds

// DONDON_PRINT_TIMEOUT: whole seconds, 1 to kLongestPrintTimeout; no value is the default, and so
// is any other value, told on stderr.
std::chrono::milliseconds PrintTimeout(const char* value);

// Keeps a job's bytes and makes the output at the job's end. A print command or a device that
// does not finish within `timeout`, or before a termination signal, is ended and the job fails.
class HostPrinter : public Printer {
 public:
  explicit HostPrinter(PrinterSetting setting,
                       std::chrono::milliseconds timeout = kDefaultPrintTimeout)
      : setting_(std::move(setting)), timeout_(timeout) {}
  void BeginJob() override { job_.clear(); }
  void Send(std::string_view bytes) override { job_ += bytes; }
  bool EndJob() override;
  PrintoutPlace LastPrintout() const override { return place_; }

 private:
  bool MakeOutput(const std::string& job);

  PrinterSetting setting_;
  std::chrono::milliseconds timeout_;
  std::string job_;
  PrintoutPlace place_;
};

// The printer DONDON_PRINTER names; by default the system's default printer, else PDF files in
// `printoutsDirectory`. A value it cannot read is told on stderr once, and gives a printer whose
// every job fails.
std::unique_ptr<Printer> MakeHostPrinter(const char* value,
                                         const std::filesystem::path& printoutsDirectory);

// A file's place as the child is told it: the path in Shift-JIS, the home directory as "~".
PrintoutPlace FilePlace(const std::filesystem::path& file, const char* home);

// For the replay tool: job n is written into `directory` as job-00n.prn, the bytes exactly as
// received, and job-00n.pdf.
class JobFilesPrinter : public Printer {
 public:
  explicit JobFilesPrinter(std::filesystem::path directory) : directory_(std::move(directory)) {}
  void BeginJob() override { job_.clear(); }
  void Send(std::string_view bytes) override { job_ += bytes; }
  bool EndJob() override;

 private:
  std::filesystem::path directory_;
  std::string job_;
  int jobs_ = 0;
};

}  // namespace platform
