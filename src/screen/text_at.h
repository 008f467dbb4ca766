// Writing text at a place on the screen, as the dialogues do everywhere.
#pragma once

#include <string_view>

#include "screen/screen.h"
#include "sjis/message_text.h"

namespace screen {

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

}  // namespace screen
