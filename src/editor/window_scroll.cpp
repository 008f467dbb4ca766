/*
 * Moves the window top, a slot and a piece of its paragraph, by one line and requests a full
 * redraw, leaving the line texts stale.
 */
#include "editor/window_scroll.h"

#include "editor/window_lines.h"

namespace editor {

void ScrollWindowDown(EditorWindow& window) {
  int& top = window.WindowLineSource[1];
  if (top == window.WindowLineSource[2]) {
    ++window.TopPiece;
  } else if (top < document::kLastSlot) {
    window.TopPiece = 1;
    ++top;
  }
  window.RedrawFrom = 1;
}

void ScrollWindowUp(const document::Document& document, EditorWindow& window) {
  int& top = window.WindowLineSource[1];
  if (window.TopPiece >= 2) {
    --window.TopPiece;
  } else if (top >= 2) {
    --top;
    // Its last piece; an empty paragraph gives 0, which lays out like 1.
    window.TopPiece = PieceCount(document.TextBuffer[top], window.LineWidth);
  }
  window.RedrawFrom = 1;
}

}  // namespace editor
