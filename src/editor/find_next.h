// Shift+F6: the next occurrence of the search word after the cursor, brought into view.
#pragma once

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// Searches from the cursor to the paragraph before the document's last one. A match becomes the
// window's top paragraph with the cursor on its first character; without one the window shows
// the document's last paragraph (never slot 0) with the cursor at row 2, column 1.
void FindNext(const document::Document& document, EditorWindow& window);

}  // namespace editor
