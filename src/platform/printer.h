// The printer port: one job's bytes in order, then done.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where a printout went, for the child to be told.
struct PrintoutPlace {
  enum class Kind { Untold, Printer, File };
  Kind kind = Kind::Untold;
  std::string file;  // for a file: its path, in Shift-JIS
};

// This base is the printer that is not there: it takes a job's bytes and fails at its end.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual void BeginJob() {}
  // The job's next bytes: Shift-JIS text, CR LF line ends, form feeds.
  virtual void Send(std::string_view bytes) { static_cast<void>(bytes); }
  // Ends the job and makes the output; false when the printer failed.
  virtual bool EndJob() { return false; }
  // Where the last job that succeeded went.
  virtual PrintoutPlace LastPrintout() const { return {}; }
};

}  // namespace platform
