#include "editor/break_paragraph.h"

#include <string>

#include "editor/window_cursor.h"
#include "editor/window_lines.h"
#include "editor/window_scroll.h"
#include "sjis/sjis.h"

namespace editor {

namespace {

struct Halves {
  std::string first;
  std::string second;
};

Halves SplitAtCursor(const document::Document& document, const EditorWindow& window, int slot,
                     int column) {
  const std::string& text = document.TextBuffer[slot];
  const int mark = window.MarkColumn[window.CursorRow - 1];
  if (mark > 0 && column > mark + 1) {
    return {text + std::string(column - mark, ' '), ""};
  }
  const std::size_t offset = ParagraphOffset(window, column);
  return {text.substr(0, offset), text.substr(offset)};
}

// Enter at the start of a continuation line makes the line above the paragraph's last line, so
// the new paragraph begins on the cursor's own row.
bool StartsContinuationLine(const EditorWindow& window, int column) {
  const int line = window.CursorRow - 1;
  return column == 1 && window.WindowLineSource[line - 1] == window.WindowLineSource[line];
}

// Slot `slot` takes the first half and a new paragraph after it the second; LineCount grows by
// one. After the end of the document there is nothing to move down, and the first half (the
// spaces of Enter in the blank) takes the document up to its slot only when there is any.
bool StoreHalves(document::Document& document, int slot, Halves halves) {
  if (slot <= document.LineCount) {
    if (!document::InsertParagraph(document, slot + 1, std::move(halves.second))) return false;
    document.TextBuffer[slot] = std::move(halves.first);
    return true;
  }
  if (document.LineCount >= document::kLastSlot || slot >= document::kLastSlot) return false;
  ++document.LineCount;
  document.TextBuffer[slot + 1] = std::move(halves.second);
  PutParagraph(document, slot, std::move(halves.first));
  return true;
}

}  // namespace

bool BreakParagraph(document::Document& document, EditorWindow& window) {
  const int slot = window.WindowLineSource[window.CursorRow - 1];
  const int column = ColumnActedOn(window);
  if (!BelongsToSlot(slot)) return false;
  Halves halves = SplitAtCursor(document, window, slot, column);
  // Spaces kept after a lone lead byte would glue to it.
  const std::string& text = document.TextBuffer[slot];
  if (halves.first.size() > text.size() && sjis::EndsWithLoneLead(text)) return false;
  if (!StoreHalves(document, slot, std::move(halves))) return false;

  if (window.CursorRow < kWindowLineCount + 1) {
    if (!StartsContinuationLine(window, column)) ++window.CursorRow;
    window.RedrawFrom = window.CursorRow == 2 ? 1 : window.CursorRow - 2;
  } else {
    ScrollWindowDown(window);
  }
  window.CursorColumn = 1;
  return true;
}

}  // namespace editor
