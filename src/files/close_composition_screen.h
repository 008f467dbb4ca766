// The closing dialogue of F1: save and end, save under a new name and go on, end without
// saving, or go back to the composition.
#pragma once

#include <string>

#include "program/program.h"

namespace files {

// How the dialogue ended: the composition saved or thrown away, so the editing run ends; or
// back to the composition (choice 4, Esc, or saved under a new name), with the screen cleared.
enum class Closing { kEndRun, kBackToComposition };

// A save that fails is told to the child and the dialogue is shown again; the composition and
// its name stay as they were.
Closing CloseComposition(program::Program& program);

// What choices 1 and 2 did: the disk's code (0 when saved or when the choice saves nothing) and
// whether the composition was saved under a new name, and so goes on.
struct Saved {
  int code = 0;
  bool underNewName = false;
};

// The file work of choices 1 (save under the current name) and 2 (ask a new name and save under
// it; the name is kept only when the save succeeds). Choice 1 replaces a file only when it is
// the one this composition was read from or saved as, unchanged and read whole; otherwise it
// says why in one line and goes on as choice 2.
Saved SaveOrRename(program::Program& program, int choice);

}  // namespace files
