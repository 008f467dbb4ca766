// The choices teachers differ on, each with the common default, and the paper the sheets are
// drawn on.
#pragma once

namespace genko {

// Where a 、, 。 or closing bracket goes when it would start a line.
enum class HangingPlace {
  kLastSquare,  // in the line's last square, with the character already there
  kBelowGrid,   // below the line's last square, outside the grid
};

enum class Paper { kA4, kB4 };  // both landscape
enum class GridColour { kGreen, kRed };

struct Settings {
  int titleIndent = 2;                // empty squares before the title: 2 or 3
  bool indentOpeningBracket = false;  // a paragraph that starts with 「 is indented too
  HangingPlace hanging = HangingPlace::kLastSquare;
  bool smallKanaStartLine = true;  // a small kana may take a line's first square
  Paper paper = Paper::kA4;
  GridColour colour = GridColour::kGreen;
};

}  // namespace genko
