// The closing dialogue of F1: save and end, save under a new name and go on, end without
// saving, or go back to the composition.
#pragma once

#include <string>

#include "editor/editor_window.h"
#include "shell/program.h"

// Sets window.EditorRequest to kEndRun or kRestartScreen. A save that fails is told to the
// child and the dialogue is shown again; the composition and its name stay as they were.
void CloseComposition(Program& program, EditorWindow& window);

// The file work of choices "1" (save under the current name, then kEndRun) and "2" (ask a new
// name and save under it; the name is kept only when the save succeeds). The disk's code: 0
// when saved or when the choice saves nothing.
int SaveOrRename(Program& program, const std::string& choice, EditorWindow& window);
