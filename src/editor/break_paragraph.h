// Enter: the cursor's paragraph is split in two at the cursor.
#pragma once

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// The text after the cursor becomes a new paragraph after the cursor's one; in the spaces after
// a paragraph's end, the spaces up to the cursor stay with it and the new paragraph is empty.
// The cursor goes to column 1 of the new paragraph. False, with nothing changed, when there is
// no slot left for it.
bool BreakParagraph(document::Document& document, EditorWindow& window);

}  // namespace editor
