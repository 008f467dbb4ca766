/*
 * Decides what a failed disk call leads to: a message and a way back, or the end of the program
 * with the composition kept. ReportPlatformError is the way in and looks at the count of armed
 * handlers, which ArmedErrorHandler objects raise and lower. With none armed, whatever the code,
 * the program ends; otherwise HandleRunTimeError tells of the error and returns for the two codes
 * it can recover from. Ending means throwing ProgramEnded, so destructors on the way out still
 * run.
 */
#include "files/run_time_error.h"

#include <string>

#include "files/dialogue_places.h"
#include "files/recovery_file.h"
#include "platform/disk.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "sjis/sjis.h"

namespace files {

namespace {

constexpr std::string_view kNoDiskMessage = "(+_+; フロッピーディスクをいれてね。";
constexpr std::string_view kBadNameMessage = "(+_+; ファイルの名前がへんだぞ！";
constexpr std::string_view kUnrecoverableMessage = "回復不可能のエラーです．ERR=";

// Tries the disk first and then throws. The text's bytes travel in the exception only when no file
// was written, so whoever catches it can still keep them; both are empty when there is no text.
[[noreturn]] void EndProgram(program::Program& program, int code) {
  auto kept = WriteRecoveryFile(program);
  throw ProgramEnded{code, kept, kept ? std::nullopt : RecoveryBytes(program.document)};
}

}  // namespace

std::string FatalErrorReport(int errorCode, const std::optional<std::string>& keptIn) {
  std::string report = "unrecoverable error " + std::to_string(errorCode) + "; ";
  if (keptIn) {
    report += "the composition was kept in " + *keptIn;
  } else {
    report += "no composition was kept (no text, or no disk would take it)";
  }
  return report;
}

// Waits for a key after a recoverable error, so the message is seen before the caller draws over
// it. Other codes do not return, because EndProgram throws.
Recovered HandleRunTimeError(program::Program& program, int code) {
  screen::Screen& screen = program.screen;
  if (code == platform::kDiskNotReady) {
    screen::WriteMessageAt(screen, kMessagePlace, kNoDiskMessage, false);
    screen::WaitForAnyKey(screen, program.keyboard);
    return Recovered::kNoDisk;
  }
  if (code == platform::kPathNotFound) {
    // The new-file question may stand on rows 10 and 11.
    screen::WriteAt(screen, kNoSuchFilePlace, std::string(34, ' '), true);
    // Row 11 is blanked before the message is written, because the message stands on the same row.
    screen::WriteAt(screen, kNewFileQuestionPlace, std::string(36, ' '), true);
    screen::WriteMessageAt(screen, kMessagePlace, kBadNameMessage, false);
    screen::WaitForAnyKey(screen, program.keyboard);
    return Recovered::kBadPath;
  }
  screen.Print(sjis::MessageText(kUnrecoverableMessage), false);
  screen.PrintNumber(code, true);
  EndProgram(program, code);
}

// A count, not a flag, so that an inner handler going out of scope leaves an outer one armed.
ArmedErrorHandler::ArmedErrorHandler(program::Program& program) : program_(program) {
  ++program_.ArmedErrorHandlers;
}

ArmedErrorHandler::~ArmedErrorHandler() { --program_.ArmedErrorHandlers; }

bool ErrorHandlerArmed(const program::Program& program) { return program.ArmedErrorHandlers > 0; }

// Unarmed, this ends the program without writing a message on the screen, even for a missing disk.
Recovered ReportPlatformError(program::Program& program, int code) {
  if (!ErrorHandlerArmed(program)) EndProgram(program, code);
  return HandleRunTimeError(program, code);
}

}  // namespace files
