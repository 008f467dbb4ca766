// Where and how a window shows the 640x400 screen: the scale, the letterbox, the blink phase,
// and the text being composed in the input method drawn over the frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "screen/screen.h"

namespace platform {

inline constexpr int kDefaultWindowScale = 2;

// The window scale from its setting (DONDON_SCALE): a whole number 1 to 8; nullopt otherwise.
std::optional<int> ParseWindowScale(std::string_view text);

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Viewport&) const = default;
};

// The screen centred in a window of the given size at the largest whole-number scale that fits,
// the rest black; in a window smaller than 640x400 the screen shrinks to fit, keeping its shape.
Viewport FitScreen(int windowWidth, int windowHeight);

// Blinking text shows for a third of a second, then hides for as long: about 1.5 blinks a
// second.
bool BlinkVisible(std::uint64_t milliseconds);

// True when a cell of the text layer shows a blinking character.
bool ShowsBlinkingText(const screen::Screen& screen);

// Draws the input method's text being composed (UTF-8) over a rasterised frame, starting at the
// text cell (row, column) from 1: black on white, underlined, continuing on the next row past
// column 80 and cut off at the bottom of the screen. A character without a Shift-JIS form shows
// as the font's replacement glyph.
void DrawPreedit(std::string_view utf8, int row, int column, std::span<std::uint32_t> rgba);

}  // namespace platform
