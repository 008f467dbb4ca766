/*
 * Turns an error code into a message or the end of the program. ReportPlatformError picks the way
 * by ErrorHandlerArmed: armed, a missing disk or a bad path is shown, waits for a key and returns
 * to the caller; other codes, and every code when unarmed, end in EndProgram.
 */
#include "shell/run_time_error.h"

#include <string>

#include "files/recovery_file.h"
#include "platform/disk.h"
#include "screen/shared_routines.h"

namespace {

// The literals are split because a hex escape swallows every hex digit after it: "\x83" followed
// directly by "b" would read as one longer escape.
constexpr char kNoDiskMessage[] =
    "(+_+; \x83t\x83\x8d\x83"
    "b\x83s\x81[\x83"
    "f\x83"
    "B\x83X\x83N\x82\xf0\x82\xa2\x82\xea\x82"
    "\xc4\x82\xcb\x81"
    "B";  // "(+_+; フロッピーディスクをいれてね。"
constexpr char kBadNameMessage[] =
    "(+_+; \x83t\x83@\x83"
    "C\x83\x8b\x82\xcc\x96\xbc\x91O\x82\xaa\x82\xd6\x82\xf1\x82\xbe\x82"
    "\xbc\x81I";  // "(+_+; ファイルの名前がへんだぞ！"
constexpr char kUnrecoverableMessage[] =
    "\x89\xf1\x95\x9c\x95s\x89\xc2\x94\\\x82\xcc\x83G\x83\x89\x81[\x82\xc5\x82\xb7\x81"
    "DERR=";  // "回復不可能のエラーです．ERR="

void WriteAt(screen::Screen& screen, int row, int column, std::string_view text, bool endLine) {
  screen.Locate(row, column);
  screen.Print(text, endLine);
}

// The recovery file is written while the exception is being built, so its result travels with the
// code to whoever catches it.
[[noreturn]] void EndProgram(Program& program, int code) {
  throw ProgramEnded{code, WriteRecoveryFile(program)};
}

}  // namespace

void HandleRunTimeError(Program& program, int code) {
  screen::Screen& screen = program.screen;
  program.LastErrorCode = code;
  if (code == platform::kDiskNotReady) {
    WriteAt(screen, 11, 30, kNoDiskMessage, false);
    screen::WaitForAnyKey(screen, program.keyboard);
    return;
  }
  if (code == platform::kPathNotFound) {
    // The new-file question may stand on rows 10 and 11.
    WriteAt(screen, 10, 38, std::string(34, ' '), true);
    // Blanks columns 38 to 73 before the message is written from column 30, because the two
    // overlap.
    WriteAt(screen, 11, 38, std::string(36, ' '), true);
    WriteAt(screen, 11, 30, kBadNameMessage, false);
    screen::WaitForAnyKey(screen, program.keyboard);
    return;
  }
  screen.Print(kUnrecoverableMessage, false);
  screen.PrintNumber(code, true);
  EndProgram(program, code);
}

void ReportPlatformError(Program& program, int code) {
  if (program.ErrorHandlerArmed) {
    HandleRunTimeError(program, code);
  } else {
    EndProgram(program, code);
  }
}
