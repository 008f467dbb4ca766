// The view state of one editing run.
#pragma once

#include <array>
#include <string>

inline constexpr int kWindowLineCount = 16;
inline constexpr int kWindowArraySize = 51;

enum EditorRequestCode { kKeepReading = 0, kEndRun = 2, kRestartScreen = 3 };

struct EditorWindow {
  std::array<std::string, kWindowArraySize> WindowLines;
  std::array<int, kWindowArraySize> WindowLineSource{};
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
