// The special menu opened with Esc in the editor.
#pragma once

#include "editor/editor_window.h"
#include "shell/program.h"

// Always leaves window.EditorRequest 3.
void RunSpecialMenu(Program& program, EditorWindow& window);
