// The cursor's place: in its window line, and in the paragraph that line shows.
#pragma once

#include <cstddef>

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// The column the editing keys act on: a cursor on the mark's second byte acts as on the mark.
int ColumnActedOn(const EditorWindow& window);

// The byte offset in its paragraph of `column` on the cursor's window line: the paragraph's
// text above that line, then the line's text up to the column (never past the line's text).
std::size_t ParagraphOffset(const EditorWindow& window, int column);

// Lays the window out from its top and puts the cursor on byte `offset` of the paragraph in
// `slot` (just behind its text: on the mark). False, with the cursor unmoved, when that byte
// is not on window lines 1 to 16.
bool PlaceCursorAt(const document::Document& document, EditorWindow& window, int slot,
                   std::size_t offset);

// Lays the window out from its top and puts the cursor just behind the first `offset` bytes of
// the paragraph in `slot`, on the window line that shows the last of them: in the column after
// a line's text where that line ends there (where a joined paragraph's mark stood), at the
// start of window line 1 when that byte lies above the window. False, with the cursor unmoved,
// when the place is not on window lines 1 to 16.
bool PlaceCursorBehind(const document::Document& document, EditorWindow& window, int slot,
                       std::size_t offset);

// A cursor on the second byte of a full-width character moves one column left onto its first
// byte; on the mark only when `markToo`.
void StepOffSecondByte(EditorWindow& window, bool markToo);

}  // namespace editor
