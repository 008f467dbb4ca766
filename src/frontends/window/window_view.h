// Where and how a window shows the 640x400 screen: the scale, the letterbox, the blink phase,
// and the text being composed in the input method drawn over the frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "screen/frame.h"
#include "screen/screen.h"

namespace platform {

// The window scale from its setting (DONDON_SCALE): a whole number 1 to 8; nullopt otherwise.
std::optional<int> ParseWindowScale(std::string_view text);

// How the picture fills the window: as large as it fits, sharply (SharpScaler), or at the
// largest whole multiple of 640x400 that fits, each screen pixel a square of window pixels.
enum class Scaling { kSharp, kWhole };

// The scaling from its setting (DONDON_SCALING): "sharp" or "whole"; nullopt otherwise.
std::optional<Scaling> ParseScaling(std::string_view text);

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Viewport&) const = default;
};

// The window's size at the start: `asked` times the screen where a scale is asked for, else
// the whole usable area of the display; made smaller where it does not fit that area, the
// screen's shape kept (a whole multiple with kWhole), never below 640x400. Its width and height.
Viewport StartingWindow(std::optional<int> asked, Scaling scaling, int usableWidth,
                        int usableHeight);

// The screen centred in a window of the given size, as large as it fits (kSharp) or at the
// largest whole-number scale that fits (kWhole), the rest black; in a window smaller than
// 640x400 the screen shrinks to fit, keeping its shape.
Viewport FitScreen(int windowWidth, int windowHeight, Scaling scaling);

// Blinking text shows for a third of a second, then hides for as long: about 1.5 blinks a
// second.
bool BlinkVisible(std::uint64_t milliseconds);

// Milliseconds from `milliseconds` until BlinkVisible changes, at least 1.
int MillisecondsToBlinkChange(std::uint64_t milliseconds);

// A rectangle of screen pixels, as the screen's frame reports its repaints.
using screen::PixelRect;

// Copies `rect` of a 640x400 RGBA frame, each pixel made `scale` x `scale`, into 32-bit pixels
// of the form 0x00RRGGBB (`pitch` bytes a row), the screen's top left corner at `origin`.
void ScaleRect(std::span<const std::uint32_t> rgba, const PixelRect& rect, int scale, void* pixels,
               int pitch, int originX, int originY);

// True when a cell of the text layer shows a blinking character.
bool ShowsBlinkingText(const screen::Screen& screen);

// The input method's text while it is being composed.
struct Preedit {
  std::string utf8;
  int selectedStart = 0;  // the segment being converted, in characters from 0
  int selectedLength = 0;

  bool operator==(const Preedit&) const = default;
};

// Where a drawn preedit stands: the bands of text rows it drew on, the screen's width wide (an
// empty rectangle when it drew nothing), and the cell after its last character.
struct PreeditDrawn {
  PixelRect rows;
  int endRow = 0;
  int endColumn = 0;
};

// Draws the text being composed over a rasterised frame, starting at the text cell (row,
// column) from 1: black on white, the segment being converted white on black, underlined. It
// wraps as the typed text will: a character that would go past `lastColumn` starts the next row
// at column 1; it is cut off at the bottom of the screen. A character without a Shift-JIS form
// shows as the font's replacement glyph.
PreeditDrawn DrawPreedit(const Preedit& preedit, int row, int column, int lastColumn,
                         std::span<std::uint32_t> rgba);

// The preedit drawn into `rgba` (a copy of `frame`) as DrawPreedit draws it, the rest of its
// line (the cells from `column` to `lastColumn` in `frame`) moved along behind it, as it will
// move when the word is committed; what would pass `lastColumn` is left out until then. Returns
// the bands of text rows it drew on.
PixelRect DrawPreeditInTheLine(const Preedit& preedit, int row, int column, int lastColumn,
                               std::span<const std::uint32_t> frame, std::span<std::uint32_t> rgba);

// How many text cells UTF-8 text takes in the screen font (a full-width character two).
int CellWidth(std::string_view utf8);

// Draws UTF-8 text in the screen font on one text row from the cell (row, column), from 1: black
// on white, or white on black when `reverse`. Text that would pass the right edge is left out.
// Returns the column after the text.
int DrawCellText(std::string_view utf8, int row, int column, bool reverse,
                 std::span<std::uint32_t> rgba);

}  // namespace platform
