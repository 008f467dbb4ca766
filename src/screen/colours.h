// The colours by name. A colour is 0 to 7, with blue, green and red as its bits 0, 1 and 2. On
// the text layer kReverse added fills the cell with the colour and draws the glyph in black, and
// kBlinking added makes it blink; on the graphics plane 8 is grey, and kDarker added to 1 to 7
// gives the darker form of the colour.
#pragma once

namespace screen {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kYellow = 6;
inline constexpr int kWhite = 7;

inline constexpr int kReverse = 8;
inline constexpr int kBlinking = 16;

inline constexpr int kGrey = 8;
inline constexpr int kDarker = 8;

}  // namespace screen
