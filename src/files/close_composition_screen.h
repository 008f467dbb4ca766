// The closing dialogue of F1: save and end, save under a new name and go on, end without
// saving, or go back to the composition.
#pragma once

#include <optional>

#include "program/program.h"
#include "screen/screen.h"

namespace files {

// How the dialogue ended: the composition saved (choice 1, under its name or a new one) or
// thrown away, so the editing run ends; or back to the composition (choice 4, Esc, or saved
// under a new name by choice 2), with the screen cleared.
enum class Closing { kEndRun, kBackToComposition };

// A save that fails is told to the child and the dialogue is shown again; the composition and
// its name stay as they were. Esc at the question of a new name shows the dialogue again too.
Closing CloseComposition(program::Program& program);

// The dialogue's own page, cleared: the editor's graphics stay untouched on the other.
void ClearDialoguePage(screen::Screen& screen);

// The file work of choices 1 (save under the current name) and 2 (ask a new name and save under
// it; the name is kept only when the save succeeds), on the dialogue's page: the disk's code (0
// when saved or when the choice saves nothing); nullopt when the child left the question of
// the new name with Esc, and nothing was saved. Choice 1 replaces a file only when it is the
// one this composition was read from or saved as, unchanged and read whole; otherwise it says
// why in one line and goes on as choice 2.
std::optional<int> SaveOrRename(program::Program& program, int choice);

}  // namespace files
