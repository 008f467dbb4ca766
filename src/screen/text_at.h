// Writing text at a place on the screen, as the dialogues do everywhere.
#pragma once

#include <string_view>

#include "screen/screen.h"
#include "sjis/message_text.h"

namespace screen {

// A text cell, row 1 to 20 and column 1 to 80: where a screen writes one of its lines.
struct Place {
  int row;
  int column;
};

// Shift-JIS text at (row, column).
inline void WriteAt(Screen& screen, int row, int column, std::string_view text, bool endLine) {
  screen.Locate(row, column);
  screen.Print(text, endLine);
}

// One of the system's fixed messages, written in the source as UTF-8, at (row, column).
inline void WriteMessageAt(Screen& screen, int row, int column, std::string_view message,
                           bool endLine) {
  WriteAt(screen, row, column, sjis::MessageText(message), endLine);
}

inline void WriteAt(Screen& screen, Place place, std::string_view text, bool endLine) {
  WriteAt(screen, place.row, place.column, text, endLine);
}

inline void WriteMessageAt(Screen& screen, Place place, std::string_view message, bool endLine) {
  WriteMessageAt(screen, place.row, place.column, message, endLine);
}

}  // namespace screen
