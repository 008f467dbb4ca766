// Delete and Backspace: one character removed, or two paragraphs joined.
#pragma once

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// Delete: removes the character at the cursor; on the mark, joins the next paragraph of the
// document onto the cursor's one. Nothing happens beyond a paragraph's end or the document's.
// False when the join was refused because the paragraph ends with a lone lead byte.
bool DeleteAtCursor(document::Document& document, EditorWindow& window);

// Backspace: removes the character before the cursor, also across a window line's start; at a
// paragraph's start, joins it onto the previous one. In the spaces after a mark the cursor only
// moves onto the mark. False when the join was refused (as for Delete).
bool DeleteBeforeCursor(document::Document& document, EditorWindow& window);

}  // namespace editor
