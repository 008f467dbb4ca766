// The arrow keys, Enter, and paging the window over the document.
#pragma once

#include <string_view>

#include "editor/editor_window.h"
#include "program/program.h"

namespace editor {

// Up, Down, Left and Right move the cursor, scrolling the window at its edges; Enter breaks the
// paragraph. False when the key was refused (the caller rings the bell).
bool MoveCursor(document::Document& document, EditorWindow& window, std::string_view key);

// The paragraph on the bottom window line becomes the top one; LastPageStep remembers how far
// the top moved.
void PageForward(program::Program& program, EditorWindow& window);

// Moves the top back by LastPageStep paragraphs (at least one).
void PageBack(program::Program& program, EditorWindow& window);

}  // namespace editor
