// Reading the text layer back in tests.
#pragma once

#include <string>

#include "screen/screen.h"
#include "sjis/sjis.h"

namespace testing_support {

// The Shift-JIS bytes a text row shows: a full-width character once for its two cells, an
// empty cell as a space, trailing spaces removed.
inline std::string RowText(const screen::Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen::kColumns; ++column) {
    const screen::TextCell& cell = screen.Cell(row, column);
    switch (cell.kind) {
      case screen::TextCell::Kind::Empty:
        text += ' ';
        break;
      case screen::TextCell::Kind::Half:
        text += static_cast<char>(cell.bytes[0]);
        break;
      case screen::TextCell::Kind::FullLeft:
        text += static_cast<char>(cell.bytes[0]);
        text += static_cast<char>(cell.bytes[1]);
        break;
      case screen::TextCell::Kind::FullRight:
        break;
    }
  }
  return text.erase(text.find_last_not_of(' ') + 1);
}

// The same row in UTF-8, for readable comparisons.
inline std::string RowUtf8(const screen::Screen& screen, int row) {
  return sjis::ToUtf8(RowText(screen, row));
}

}  // namespace testing_support
