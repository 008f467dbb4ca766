#include "editor/window_cursor.h"

#include <algorithm>
#include <string_view>

#include "editor/char_width_map.h"
#include "editor/window_lines.h"

namespace editor {

int ColumnActedOn(const EditorWindow& window) {
  const int mark = window.MarkColumn[window.CursorRow - 1];
  return mark > 0 && window.CursorColumn == mark + 1 ? mark : window.CursorColumn;
}

std::size_t ParagraphOffset(const EditorWindow& window, int column) {
  const int cursorLine = window.CursorRow - 1;
  const int slot = window.WindowLineSource[cursorLine];
  std::size_t offset = slot == window.WindowLineSource[1] ? window.HeadText.size() : 0;
  for (int line = cursorLine - 1; line >= 1 && window.WindowLineSource[line] == slot; --line) {
    offset += WindowLineText(window, line).size();
  }
  return offset + std::min<std::size_t>(column - 1, WindowLineText(window, cursorLine).size());
}

namespace {

// Lays the window out and puts the cursor on byte `offset` of the paragraph in `slot`, on the
// first window line that holds it; an offset at the end of a line's text belongs to that line
// when it ends the paragraph or when `lineEndsToo`.
bool PlaceCursor(const document::Document& document, EditorWindow& window, int slot,
                 std::size_t offset, bool lineEndsToo) {
  LayoutWindow(document, window);
  std::size_t lineStart = slot == window.WindowLineSource[1] ? window.HeadText.size() : 0;
  for (int line = 1; line <= kWindowLineCount; ++line) {
    if (window.WindowLineSource[line] != slot) continue;
    const std::size_t length = WindowLineText(window, line).size();
    const bool endsHere = lineEndsToo || window.MarkColumn[line] > 0;
    if (offset >= lineStart &&
        (offset < lineStart + length || (endsHere && offset == lineStart + length))) {
      window.CursorRow = line + 1;
      window.CursorColumn = static_cast<int>(offset - lineStart) + 1;
      return true;
    }
    lineStart += length;
  }
  return false;
}

}  // namespace

bool PlaceCursorAt(const document::Document& document, EditorWindow& window, int slot,
                   std::size_t offset) {
  return PlaceCursor(document, window, slot, offset, false);
}

bool PlaceCursorBehind(const document::Document& document, EditorWindow& window, int slot,
                       std::size_t offset) {
  return PlaceCursor(document, window, slot, offset, true);
}

void StepOffSecondByte(EditorWindow& window, bool markToo) {
  const int line = window.CursorRow - 1;
  const bool onMark =
      window.MarkColumn[line] > 0 && window.CursorColumn == window.MarkColumn[line] + 1;
  if ((markToo || !onMark) && OnSecondByte(WindowLineMap(window, line), window.CursorColumn)) {
    --window.CursorColumn;
  }
}

}  // namespace editor
