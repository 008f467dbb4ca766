// The run-time error handler: a missing disk and a bad path are told to the child and the
// interrupted work goes on; every other error ends the program.
#pragma once

#include <optional>
#include <string>

#include "program/program.h"

namespace files {

// Thrown to end the program on an unrecoverable error; caught at the program's entry, which
// gives the fatal error report.
struct ProgramEnded {
  int errorCode = 0;
  std::optional<std::string> recoveryFile;  // where the composition was kept
  // The recovery file's bytes when there was text but no drive took it: the program's entry
  // keeps them elsewhere.
  std::optional<std::string> textNotKept;
};

// The fatal error report the program's entry gives on the host, one line of text: the error and
// `keptIn`, where the composition went (UTF-8), or that none was kept.
std::string FatalErrorReport(int errorCode, const std::optional<std::string>& keptIn);

// The two errors the handler recovers from: they are told to the child and the work goes on.
enum class Recovered { kNoDisk, kBadPath };

// 71 and 76: the message at row 11, column 30 and the any-key prompt, then says which it was.
// Any other code: the unrecoverable message at the cursor, the composition kept in a recovery
// file (see files/recovery_file.h), and ProgramEnded thrown.
Recovered HandleRunTimeError(program::Program& program, int code);

// Arms the handler for as long as it lives: the browser holds one while it searches the disk.
// Guards may nest; the handler is disarmed again when the last one goes.
class ArmedErrorHandler {
 public:
  explicit ArmedErrorHandler(program::Program& program);
  ~ArmedErrorHandler();
  ArmedErrorHandler(const ArmedErrorHandler&) = delete;
  ArmedErrorHandler& operator=(const ArmedErrorHandler&) = delete;

 private:
  program::Program& program_;
};

bool ErrorHandlerArmed(const program::Program& program);

// A platform operation failed with `code`: through HandleRunTimeError while the handler is
// armed, otherwise the program ends at once (the composition is still kept).
Recovered ReportPlatformError(program::Program& program, int code);

}  // namespace files
