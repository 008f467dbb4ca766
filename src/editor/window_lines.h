// Laying paragraphs out as window lines, and writing the window lines back into their slots.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "document/document.h"
#include "editor/editor_window.h"

namespace editor {

// The source of the window lines left empty when the layout runs out of slots.
inline constexpr int kNoSlot = document::kLastSlot + 1;

inline bool BelongsToSlot(int source) { return source >= 1 && source <= document::kLastSlot; }

// How many window lines' worth of text a paragraph holds: its bytes over `lineWidth`, rounded up.
int PieceCount(std::string_view text, int lineWidth);

// The byte length of the piece that starts `rest`: the shortest run of whole characters that is
// at least `lineWidth` bytes long (one byte longer when a full-width character starts at the
// last column), or the whole of `rest` when it is shorter.
std::size_t PieceLength(std::string_view rest, int lineWidth);

// Lays out window lines 1 to 16 (and line 0, the piece just above the window) from the window
// top WindowLineSource[1] / TopPiece, then hangs closing marks.
void LayoutWindow(const document::Document& document, EditorWindow& window);

// Moves a closing mark that would begin a continuation line to the end of the line above.
void ApplyLineStartRule(EditorWindow& window);

// Writes every paragraph shown in the window back into its slot.
void StoreWindow(document::Document& document, EditorWindow& window);

// Puts `text` into `slot`; text put into a slot after the document takes the document up to it,
// so that it is saved.
void PutParagraph(document::Document& document, int slot, std::string text);

}  // namespace editor
