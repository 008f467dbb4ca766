#include "editor/editor_screen.h"

#include <string>

#include "editor/window_lines.h"
#include "sjis/number_text.h"

namespace editor {

namespace {

constexpr int kReadoutColumn = 68;
constexpr int kReadoutColour = 1;
constexpr int kNormalColour = 7;

std::string TwoDigitField(int value) { return sjis::FitField(std::to_string(value), 2); }

// Columns of a row before the three spaces that follow every window line.
constexpr std::size_t kRowBeforeSpaces = screen::kColumns - 3;

}  // namespace

void DrawWindow(screen::Screen& screen, const EditorWindow& window, int from) {
  for (int line = from >= 2 ? from - 1 : 1; line <= kWindowLineCount; ++line) {
    screen.Locate(line + 1, 1);
    // A line below the last slot holds nothing; its row is blanked to the end, so that no text
    // drawn there before stays in sight.
    if (window.WindowLineSource[line] == kNoSlot) {
      screen.Print(std::string(kRowBeforeSpaces, ' '), false);
    } else {
      screen.Print(window.WindowLines[line], false);
    }
    screen.Print("   ", line < kWindowLineCount);
  }
}

void WritePositionReadout(screen::Screen& screen, const EditorWindow& window) {
  screen.Locate(1, kReadoutColumn);
  screen.SetColour(kReadoutColour);
  // 行 (line) and 列 (column).
  screen.Print(TwoDigitField(window.CursorRow - 1) + "\x8d\x73 " +
                   TwoDigitField(window.CursorColumn) + "\x97\xf1",
               false);
  screen.SetColour(kNormalColour);
  screen.Locate(window.CursorRow, window.CursorColumn);
}

void ToggleCursorBar(program::Program& program, const EditorWindow& window) {
  program.screen.PutXor(8 * window.CursorColumn - 8, 20 * window.CursorRow - 2, program.CursorBar);
}

}  // namespace editor
