// The end of a run, the same for every front end: what becomes of the text when the window is
// closed, a termination signal comes, the keys run out or anything fails; what is said on
// stderr; the exit status.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.h"

namespace platform {

// Why no key will come again, as the front end knows when its keyboard threw InputClosed.
enum class InputEnd {
  kUsedUp,       // the replay's script ran out: the run stops where it waits, keeping nothing
  kClosed,       // the window was closed: the text is kept and where it went is told on screen
  kClosedSaved,  // the window was closed after a save from its closing question: nothing to keep
  kTerminated,   // a termination signal, or the display gone: the text is kept at once
};

// What the end of a run did with the text, for a front end that keeps more of it.
struct TextAtTheEnd {
  std::optional<std::string> lost;    // the text no drive or folder took
  std::optional<std::string> untold;  // a recovery file the child was not told of (host path)
};

// What a front end brings to the end of its runs.
struct FrontEnd {
  std::string name;  // begins every line said on stderr
  // Host folders for a text that no drive took; none where there is no host to speak of.
  std::vector<std::filesystem::path> shelters;
  // Asked when the keyboard threw InputClosed; without it the keys ran out.
  std::function<InputEnd()> whyInputEnded;
  // Where a drive's file (its name on the drive) lies on the host, for stderr; without it, or
  // where it tells none, the drive's name is said.
  std::function<std::optional<std::filesystem::path>(std::string_view driveName)> hostPathOf;
  // Shows the child where the text went after a closing (the notice is one line).
  std::function<void(const std::string& notice)> tellWhereKept;
  // The unrecoverable error's message stays on the screen until a key or the window's close.
  bool errorWaitsForAKey = false;
  // Told at the end, when the text is as the end leaves it.
  std::function<void(const TextAtTheEnd&)> textAtTheEnd;
  // 1 when the program stopped on an unrecoverable error; the replay, which replays such a stop
  // as faithfully as any other end, gives 0.
  int stoppedOnErrorStatus = 1;
};

// Runs the program until it ends, for whatever reason, and ends the run: the exit status. Any
// failure (any exception, std::bad_alloc and exceptions of no known type too) keeps the text as
// a termination signal does and gives 1.
int RunToItsEnd(program::Program& program, const FrontEnd& frontEnd);

// Ends a run whose keys ended `how` outside the reads (the display lost under the window): the
// exit status. The text is kept once: a composition kept is closed.
int EndAfterInput(program::Program& program, const FrontEnd& frontEnd, InputEnd how);

}  // namespace platform
