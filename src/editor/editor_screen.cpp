#include "editor/editor_screen.h"

#include <string>

#include "sjis/number_text.h"

namespace {

constexpr int kReadoutColumn = 68;
constexpr int kReadoutColour = 1;
constexpr int kNormalColour = 7;

std::string TwoDigitField(int value) { return sjis::FitField(std::to_string(value), 2); }

}  // namespace

void DrawWindow(screen::Screen& screen, const EditorWindow& window, int from) {
  for (int line = from >= 2 ? from - 1 : 1; line <= kWindowLineCount; ++line) {
    screen.Locate(line + 1, 1);
    screen.Print(window.WindowLines[line], false);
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

void ToggleCursorBar(Program& program, const EditorWindow& window) {
  program.screen.PutXor(8 * window.CursorColumn - 8, 20 * window.CursorRow - 2, program.CursorBar);
}
