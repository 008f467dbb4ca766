#include "editor/deleting.h"

#include <string>

#include "editor/window_cursor.h"
#include "editor/window_lines.h"
#include "sjis/sjis.h"

namespace editor {

namespace {

// Appending slot `slot + 1` to `slot` would glue it to a lone lead byte that ends `slot`.
bool JoinGlues(const document::Document& document, int slot) {
  return sjis::EndsWithLoneLead(document.TextBuffer[slot]) &&
         !document.TextBuffer[slot + 1].empty();
}

// Slot `slot + 1` is appended to `slot` and removed from the document.
void JoinWithNext(document::Document& document, int slot) {
  document.TextBuffer[slot] += document.TextBuffer[slot + 1];
  document::RemoveParagraph(document, slot + 1);
}

// Removes the character that ends at byte `offset` of the paragraph in `slot`; its length.
std::size_t RemoveCharBefore(document::Document& document, int slot, std::size_t offset) {
  std::string& text = document.TextBuffer[slot];
  const std::size_t length = offset >= 2 && sjis::IsTrailPosition(text, offset - 1) ? 2 : 1;
  text.erase(offset - length, length);
  return length;
}

// Backspace at column 1 of window line 1.
bool BackspaceAtWindowTop(document::Document& document, EditorWindow& window) {
  const int slot = window.WindowLineSource[1];
  if (window.TopPiece == 1) {
    if (slot == 1) return true;
    // The window starts with the previous paragraph's last piece, the cursor at the join,
    // found in the new layout: counting columns in that last piece would miss the join where
    // the mark stood alone on a line or where the last character hung on the line above.
    const int previous = slot - 1;
    if (JoinGlues(document, previous)) return false;
    const std::size_t join = document.TextBuffer[previous].size();
    window.WindowLineSource[1] = previous;
    window.TopPiece = PieceCount(document.TextBuffer[previous], window.LineWidth);
    JoinWithNext(document, previous);
    PlaceCursorBehind(document, window, previous, join);
    return true;
  }
  if (window.TopPiece >= 2) {
    // The window starts inside the paragraph: the last character of the piece above goes.
    const std::string_view above =
        window.WindowLineSource[0] == slot ? std::string_view(window.WindowLines[0]) : "";
    window.CursorColumn = 1;
    if (!above.empty()) {
      const std::size_t length = RemoveCharBefore(document, slot, window.HeadText.size());
      window.CursorColumn = static_cast<int>(above.size() - length) + 1;
    }
    --window.TopPiece;
  }
  return true;
}

// Backspace at column 1 of a lower window line.
bool BackspaceAtLineStart(document::Document& document, EditorWindow& window) {
  const int above = window.CursorRow - 2;
  const int aboveSlot = window.WindowLineSource[above];
  if (const int mark = window.MarkColumn[above]; mark > 0) {
    // The line above ends the previous paragraph: the two are joined and the cursor goes where
    // its mark stood. On a line holding only the mark that is column 1, not the column after
    // the full line above: from there the cursor, moved by the length typed, overshoots the
    // typed text.
    if (JoinGlues(document, aboveSlot)) return false;
    JoinWithNext(document, aboveSlot);
    --window.CursorRow;
    window.CursorColumn = mark;
    return true;
  }
  // An earlier piece of the same paragraph: its last character goes, the mark stays put.
  const std::string_view aboveText = window.WindowLines[above];
  window.CursorColumn = 1;
  if (!aboveText.empty()) {
    const std::size_t length = RemoveCharBefore(document, aboveSlot, ParagraphOffset(window, 1));
    window.CursorColumn = static_cast<int>(aboveText.size() - length) + 1;
  }
  --window.CursorRow;
  return true;
}

// Backspace further right in the line.
void BackspaceInLine(document::Document& document, EditorWindow& window, int column) {
  const int line = window.CursorRow - 1;
  const int mark = window.MarkColumn[line];
  if (mark > 0 && mark < column) {
    window.CursorColumn = mark;
    return;
  }
  if (static_cast<std::size_t>(column - 1) > WindowLineText(window, line).size()) {
    // Past the end of a line shortened by a hung closing mark: nothing stands before the cursor.
    window.CursorColumn = column - 1;
    return;
  }
  const std::size_t length =
      RemoveCharBefore(document, window.WindowLineSource[line], ParagraphOffset(window, column));
  window.CursorColumn = column - static_cast<int>(length);
}

}  // namespace

bool DeleteAtCursor(document::Document& document, EditorWindow& window) {
  const int line = window.CursorRow - 1;
  const int slot = window.WindowLineSource[line];
  if (!BelongsToSlot(slot) || slot > document.LineCount) return true;
  const int column = ColumnActedOn(window);
  const int mark = window.MarkColumn[line];
  const std::size_t end = mark > 0 ? mark : WindowLineText(window, line).size();
  if (static_cast<std::size_t>(column) > end) return true;
  if (column == mark) {
    if (slot == document.LineCount) return true;
    if (JoinGlues(document, slot)) return false;
    JoinWithNext(document, slot);
  } else {
    std::string& text = document.TextBuffer[slot];
    const std::size_t offset = ParagraphOffset(window, column);
    text.erase(offset, sjis::CharLength(text, offset));
  }
  window.RedrawFrom = window.CursorRow - 1;
  return true;
}

bool DeleteBeforeCursor(document::Document& document, EditorWindow& window) {
  const int slot = window.WindowLineSource[window.CursorRow - 1];
  if (!BelongsToSlot(slot) || slot > document.LineCount) return true;
  const int column = ColumnActedOn(window);
  bool done = true;
  if (column > 1) {
    BackspaceInLine(document, window, column);
  } else if (window.CursorRow == 2) {
    done = BackspaceAtWindowTop(document, window);
  } else {
    done = BackspaceAtLineStart(document, window);
  }
  if (!done) return false;
  window.RedrawFrom = window.CursorRow >= 3 ? window.CursorRow - 2 : window.CursorRow - 1;
  return true;
}

}  // namespace editor
