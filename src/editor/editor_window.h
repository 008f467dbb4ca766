// The view state of one editing run.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace editor {

inline constexpr int kWindowLineCount = 16;
inline constexpr int kWindowArraySize = 51;

enum EditorRequestCode { kKeepReading = 0, kEndRun = 2, kRestartScreen = 3 };

struct EditorWindow {
  std::array<std::string, kWindowArraySize> WindowLines;
  std::array<int, kWindowArraySize> WindowLineSource{};
  // Byte position (from 1) of the ParagraphMark in each window line, 0 when the line carries
  // none. The layout records where each paragraph's text ends, so text whose bytes happen to
  // read as the mark (0x86 0x55 across two characters) is never taken for it.
  std::array<int, kWindowArraySize> MarkColumn{};
  int TopPiece = 1;
  std::string HeadText;
  std::string TailText;
  int CursorRow = 2;
  int CursorColumn = 1;
  int LineWidth = 76;
  int LinesPerPage = 40;
  std::string SearchWord;
  int RedrawFrom = 0;
  int EditorRequest = kKeepReading;
};

// A window line's text: its bytes before the ParagraphMark, or all of them when it has none.
inline std::string_view WindowLineText(const EditorWindow& window, int line) {
  const std::string_view shown = window.WindowLines[line];
  const int mark = window.MarkColumn[line];
  return mark > 0 ? shown.substr(0, mark - 1) : shown;
}

}  // namespace editor
