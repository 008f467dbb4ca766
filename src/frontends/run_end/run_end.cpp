#include "frontends/run_end/run_end.h"

#include <exception>
#include <iostream>
#include <optional>

#include "files/recovery_file.h"
#include "files/run_time_error.h"
#include "frontends/host/recovery_shelter.h"
#include "platform/keyboard.h"
#include "screen/shared_routines.h"
#include "shell/run_editor.h"
#include "shell/start_up.h"

namespace platform {

namespace {

struct KeptText {
  std::optional<std::string> bytes;   // the recovery file's bytes, when there was text to keep
  std::optional<std::string> place;   // where they went (UTF-8), when a drive or shelter took them
  std::optional<std::string> onHost;  // that place as the host names it, for stderr
};

// Where `place` lies for the terminal: a drive's file (`onDrive`) by its host path where the
// front end can tell it, a shelter's as `place` names it already.
std::optional<std::string> OnTheHost(const FrontEnd& frontEnd,
                                     const std::optional<std::string>& onDrive,
                                     const std::optional<std::string>& place) {
  if (!place || !onDrive || !frontEnd.hostPathOf) return place;
  const auto path = frontEnd.hostPathOf(*onDrive);
  return path ? std::optional(path->string()) : place;
}

// The open composition in a recovery file: on a drive, or else in a host folder of its own.
// Text its own file holds already is kept nowhere else.
KeptText KeepTheText(program::Program& program, const FrontEnd& frontEnd) {
  KeptText kept;
  kept.bytes = files::TextToKeep(program);
  const auto onDrive = kept.bytes ? shell::WriteRecoveryComposition(program) : std::nullopt;
  // Whatever ends the run after this finds nothing more to keep.
  program.CompositionOpen = false;
  kept.place = KeptOrSheltered(onDrive, kept.bytes, frontEnd.shelters);
  kept.onHost = OnTheHost(frontEnd, onDrive, kept.place);
  return kept;
}

// Where the text went, for stderr; "" when there was none.
std::string WhereKept(const KeptText& kept) {
  if (kept.onHost) return "the composition was kept in " + *kept.onHost;
  if (kept.bytes) return "the composition could not be kept: no drive or folder took it";
  return "";
}

// Tells the front end what became of the text: `told` when the child read where it went.
void Ended(const FrontEnd& frontEnd, const std::optional<std::string>& bytes,
           const std::optional<std::string>& place, const std::optional<std::string>& onHost,
           bool told) {
  if (!frontEnd.textAtTheEnd) return;
  TextAtTheEnd end;
  if (bytes && !place) end.lost = bytes;
  if (onHost && !told) end.untold = onHost;
  frontEnd.textAtTheEnd(end);
}

void Say(const FrontEnd& frontEnd, const std::string& line) {
  std::cerr << frontEnd.name << ": " << line << '\n';
}

int StoppedOnError(program::Program& program, const FrontEnd& frontEnd,
                   const files::ProgramEnded& ended) {
  // The error handler kept the text on a drive already, or left it to be kept here.
  const auto place = KeptOrSheltered(ended.recoveryFile, ended.textNotKept, frontEnd.shelters);
  const auto onHost = OnTheHost(frontEnd, ended.recoveryFile, place);
  // Kept: whatever ends the run after this (the page's own copy) finds nothing more to keep.
  // Kept nowhere, it stays open for a front end that keeps more of it.
  if (place) program.CompositionOpen = false;
  Say(frontEnd, files::FatalErrorReport(ended.errorCode, onHost));
  // The screen says only that the program cannot go on, not where the text went.
  Ended(frontEnd, ended.textNotKept, place, onHost, false);
  if (frontEnd.errorWaitsForAKey) {
    try {
      screen::WaitForKey(program.screen, program.keyboard);
    } catch (const InputClosed&) {
    }
  }
  return frontEnd.stoppedOnErrorStatus;
}

int Failed(program::Program& program, const FrontEnd& frontEnd, const std::string& what) {
  const KeptText kept = KeepTheText(program, frontEnd);
  const std::string where = WhereKept(kept);
  Say(frontEnd, "stopped by an error (" + what + ")" + (where.empty() ? "" : "; " + where));
  Ended(frontEnd, kept.bytes, kept.place, kept.onHost, false);
  return 1;
}

}  // namespace

int EndAfterInput(program::Program& program, const FrontEnd& frontEnd, InputEnd how) {
  if (how == InputEnd::kUsedUp || how == InputEnd::kClosedSaved) {
    Ended(frontEnd, std::nullopt, std::nullopt, std::nullopt, false);
    return 0;
  }
  const KeptText kept = KeepTheText(program, frontEnd);
  // A child who closed the window reads where the text went before the window goes; a
  // termination signal ends at once.
  const bool told = how == InputEnd::kClosed && kept.bytes && frontEnd.tellWhereKept;
  if (told) frontEnd.tellWhereKept(RecoveryNotice(kept.place));
  if (const std::string where = WhereKept(kept); !where.empty()) Say(frontEnd, where);
  Ended(frontEnd, kept.bytes, kept.place, kept.onHost, told);
  return kept.bytes && !kept.place ? 1 : 0;
}

int RunToItsEnd(program::Program& program, const FrontEnd& frontEnd) {
  // The inner handlers' own work may fail too; the outer ones take that as well.
  try {
    try {
      shell::RunProgram(program);
      Ended(frontEnd, std::nullopt, std::nullopt, std::nullopt, false);
      return 0;
    } catch (const InputClosed&) {
      return EndAfterInput(program, frontEnd,
                           frontEnd.whyInputEnded ? frontEnd.whyInputEnded() : InputEnd::kUsedUp);
    } catch (const files::ProgramEnded& ended) {
      return StoppedOnError(program, frontEnd, ended);
    }
  } catch (const std::exception& error) {
    return Failed(program, frontEnd, error.what());
  } catch (...) {
    return Failed(program, frontEnd, "an exception of no known type");
  }
}

}  // namespace platform
