// What the editor draws: the window lines, the position readout and the cursor bar.
#pragma once

#include "editor/editor_window.h"
#include "program/program.h"

namespace editor {

// Draws window lines from `from` - 1 (from line 1 when `from` is 1) to 16 on rows 2 to 17, each
// followed by three spaces.
void DrawWindow(screen::Screen& screen, const EditorWindow& window, int from);

// "##行 ##列" at row 1, column 68 in colour 1: the cursor's window line and column. Leaves
// colour 7 and the screen cursor at the cursor.
void WritePositionReadout(screen::Screen& screen, const EditorWindow& window);

// Puts the CursorBar under the cursor by exclusive-or; the same call again removes it.
void ToggleCursorBar(program::Program& program, const EditorWindow& window);

}  // namespace editor
