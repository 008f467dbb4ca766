// The special menu opened with Esc in the editor.
#pragma once

#include "editor/editor_window.h"
#include "program/program.h"

namespace whole_text {

// Always leaves window.EditorRequest 3.
void RunSpecialMenu(program::Program& program, editor::EditorWindow& window);

}  // namespace whole_text
