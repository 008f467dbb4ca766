// Typed text: inserted at the cursor, written back, and the cursor moved past it.
#pragma once

#include <cstddef>
#include <string_view>

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// Inserts `typed` into the cursor's window line before the cursor. Dropped in the spaces after
// a paragraph's mark and on lines that show no slot. False when refused because it would glue
// to a lone lead byte (the caller rings the bell).
bool InsertTyped(EditorWindow& window, std::string_view typed);

// Moves the cursor past `typedLength` bytes, a window line at a time, scrolling at the bottom
// row (where the cursor then starts the line). True when the window scrolled.
bool AdvanceCursor(const document::Document& document, EditorWindow& window,
                   std::size_t typedLength);

// One collected input of text: inserted, written back, the cursor moved; RedrawFrom is set
// from the line typed on (1 after a scroll). False when the text was refused; text that would
// make its paragraph or the document longer than they may grow changes nothing at all.
bool TypeText(document::Document& document, EditorWindow& window, std::string_view typed);

}  // namespace editor
