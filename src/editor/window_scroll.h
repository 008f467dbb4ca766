// Moving the window top by one window line. The key loop lays the window out again afterwards.
#pragma once

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// The next piece of the top paragraph, or the next paragraph, becomes window line 1. The window
// top never moves past the last slot.
void ScrollWindowDown(EditorWindow& window);

// The piece above window line 1 becomes window line 1: the top paragraph's previous piece, or
// the last piece of the paragraph before it. At the first piece of slot 1 nothing moves.
void ScrollWindowUp(const document::Document& document, EditorWindow& window);

}  // namespace editor
