// The window's picture of the screen, kept from frame to frame: each update repaints only the
// text cells whose text or graphics changed since the one before, and the blinking ones when
// the blink turns, and tells which rectangles it repainted, so a front end uploads only those.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "screen/screen.h"

namespace screen {

// Pixels, the corner inclusive and the size exclusive.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

class Frame {
 public:
  Frame();

  // Brings the pixels up to date with `screen`: afterwards they are exactly what Rasterise
  // gives. The first update, one for another screen and one after the shown page changed
  // repaint everything. The rectangles returned (valid until the next update) cover every
  // pixel that may have changed.
  std::span<const PixelRect> Update(const Screen& screen, bool blinkVisible);

  // 640 x 400 pixels, row by row, each 0xRRGGBBAA.
  std::span<const std::uint32_t> Pixels() const { return pixels_; }

 private:
  void AddCells(int row, int firstColumn, int endColumn);

  std::vector<std::uint32_t> pixels_;
  std::vector<TextCell> painted_;  // each cell as last painted
  // Whether the shown page's graphics under each cell were blank at its last change.
  std::vector<std::uint8_t> blankUnder_;
  std::vector<PixelRect> repainted_;
  // The rectangles that reach down to the row before this one and to this one, left to right.
  std::vector<std::size_t> above_;
  std::vector<std::size_t> reaching_;
  std::size_t nextAbove_ = 0;
  std::uint64_t serial_ = 0;  // no screen has serial 0
  std::uint64_t revision_ = 0;
  int shownPage_ = 0;
  bool blinkVisible_ = true;
};

}  // namespace screen
