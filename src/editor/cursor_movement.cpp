/*
 * Moves the cursor within the window and shifts the window over the document once an edge is
 * reached. Screen row r shows window line r - 1, so the rows used start at 2. Up, Down, Left and
 * the paging functions lay the window out again after moving its top, then correct the column for
 * the line now under the cursor. PageForward leaves its step in LastPageStep for PageBack.
 */
#include "editor/cursor_movement.h"

#include <algorithm>

#include "editor/break_paragraph.h"
#include "editor/char_width_map.h"
#include "editor/editor_keys.h"
#include "editor/window_cursor.h"
#include "editor/window_lines.h"
#include "editor/window_scroll.h"

namespace editor {

namespace {

constexpr int kTopRow = 2;
constexpr int kBottomRow = kWindowLineCount + 1;

// Every slot shown on the bottom window line becomes part of the document.
void TakeInBottomSlot(document::Document& document, const EditorWindow& window) {
  const int bottom = std::min(window.WindowLineSource[kWindowLineCount], document::kLastSlot);
  // LineCount only grows here: with 3 paragraphs and slot 7 on the bottom line it becomes 7.
  document.LineCount = std::max(document.LineCount, bottom);
}

// After the window top moved with the cursor kept in place, the cursor must not stay on the
// second byte of a character of the line now shown.
void ShowMovedWindow(const document::Document& document, EditorWindow& window) {
  LayoutWindow(document, window);
  StepOffSecondByte(window, true);
}

void MoveUp(document::Document& document, EditorWindow& window) {
  if (window.CursorRow > kTopRow) {
    --window.CursorRow;
    StepOffSecondByte(window, true);
  } else {
    ScrollWindowUp(document, window);
    ShowMovedWindow(document, window);
  }
}

void MoveDown(document::Document& document, EditorWindow& window) {
  // Done before any scrolling, while the bottom line still shows the slot meant.
  TakeInBottomSlot(document, window);
  if (window.CursorRow < kBottomRow) {
    ++window.CursorRow;
    StepOffSecondByte(window, true);
  } else {
    ScrollWindowDown(window);
    ShowMovedWindow(document, window);
  }
}

void MoveLeft(document::Document& document, EditorWindow& window) {
  if (window.CursorColumn > 1) {
    // Behind a full-width character in columns 3 and 4, the cursor goes from 5 to 3.
    window.CursorColumn -=
        WidthBefore(WindowLineMap(window, window.CursorRow - 1), window.CursorColumn);
  } else if (window.CursorRow > kTopRow) {
    // The end of the line above, also in the spaces after a short paragraph.
    --window.CursorRow;
    window.CursorColumn = window.LineWidth;
    StepOffSecondByte(window, true);
  } else {
    ScrollWindowUp(document, window);
    ShowMovedWindow(document, window);
  }
}

void MoveRight(EditorWindow& window) {
  const int width = WidthAt(WindowLineMap(window, window.CursorRow - 1), window.CursorColumn);
  // The next character must still start within the line. With LineWidth 40, a half-width character
  // at 39 leads to 40, but a full-width one at 39 wraps.
  if (window.CursorColumn < window.LineWidth - width + 1) {
    window.CursorColumn += width;
    return;
  }
  // Column 1 is never a second byte, so no correction follows.
  window.CursorColumn = 1;
  if (window.CursorRow < kBottomRow) {
    ++window.CursorRow;
  } else {
    ScrollWindowDown(window);
  }
}

}  // namespace

bool MoveCursor(document::Document& document, EditorWindow& window, std::string_view key) {
  if (key == kUpKey) {
    MoveUp(document, window);
  } else if (key == kDownKey) {
    MoveDown(document, window);
  } else if (key == kLeftKey) {
    MoveLeft(document, window);
  } else if (key == kRightKey) {
    MoveRight(window);
  } else if (!key.empty() && key.back() == kEnterByte) {
    return BreakParagraph(document, window);
  }
  return true;
}

void PageForward(program::Program& program, EditorWindow& window) {
  const int bottom = std::min(window.WindowLineSource[kWindowLineCount], document::kLastSlot);
  // The step is 0 when one paragraph fills the whole window, which is why PageBack raises it to at
  // least 1.
  program.LastPageStep = bottom - window.WindowLineSource[1];
  window.WindowLineSource[1] = bottom;
  window.TopPiece = 1;
  window.RedrawFrom = 1;
  ShowMovedWindow(program.document, window);
}

void PageBack(program::Program& program, EditorWindow& window) {
  program.LastPageStep = std::max(program.LastPageStep, 1);
  TakeInBottomSlot(program.document, window);
  int& top = window.WindowLineSource[1];
  if (top >= 2) {
    // With a step of 15, a top of 25 goes back to 10, and a top of 5 stops at 1.
    top = std::max(top - program.LastPageStep, 1);
    window.TopPiece = 1;
    window.RedrawFrom = 1;
    ShowMovedWindow(program.document, window);
  }
}

}  // namespace editor
