#include "editor/typing.h"

#include <algorithm>

#include "editor/window_lines.h"
#include "editor/window_scroll.h"
#include "sjis/sjis.h"

namespace editor {

bool InsertTyped(EditorWindow& window, std::string_view typed) {
  const int line = window.CursorRow - 1;
  int& mark = window.MarkColumn[line];
  if (!BelongsToSlot(window.WindowLineSource[line]) || (mark > 0 && mark < window.CursorColumn)) {
    return true;
  }
  std::string& shown = window.WindowLines[line];
  const std::size_t at = std::min<std::size_t>(window.CursorColumn - 1, shown.size());
  if (sjis::EndsWithLoneLead(std::string_view(shown).substr(0, at))) return false;
  shown.insert(at, typed);
  if (mark > 0) mark += static_cast<int>(typed.size());
  return true;
}

bool AdvanceCursor(const document::Document& document, EditorWindow& window,
                   std::size_t typedLength) {
  // The column just past the typed text, as if the line went on without end.
  std::size_t end = window.CursorColumn + typedLength;
  const auto width = static_cast<std::size_t>(window.LineWidth);
  bool scrolled = false;
  for (; end >= width + 1; end -= width) {
    if (window.CursorRow == kWindowLineCount + 1) {
      ScrollWindowDown(window);
      // The next scroll asks whether the new top paragraph goes on past window line 1.
      LayoutWindow(document, window);
      scrolled = true;
    } else {
      ++window.CursorRow;
    }
  }
  window.CursorColumn = scrolled ? 1 : static_cast<int>(end);
  return scrolled;
}

bool TypeText(document::Document& document, EditorWindow& window, std::string_view typed) {
  const int typedLine = window.CursorRow - 1;
  if (!HasRoomFor(document, window.WindowLineSource[typedLine], typed.size())) return false;
  const bool inserted = InsertTyped(window, typed);
  StoreWindow(document, window);
  const bool scrolled = AdvanceCursor(document, window, typed.size());
  // Drawing starts a line above the typed one: a closing mark typed at the start of a
  // continuation line hangs at the end of the line above.
  window.RedrawFrom = scrolled ? 1 : typedLine;
  return inserted;
}

}  // namespace editor
