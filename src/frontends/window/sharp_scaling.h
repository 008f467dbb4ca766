// The screen's 640x400 picture scaled to any size, sharply: every screen pixel takes the same
// share of the window, a whole-number factor makes squares of window pixels, and otherwise
// each window pixel on a boundary between two screen pixels mixes them by how much of it each
// covers. Nearest-pixel scaling by a factor such as 1.5 would make every other screen pixel one
// window pixel wider than its neighbour, strokes of a glyph 1 and 2 pixels wide by turns.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frontends/window/window_view.h"

namespace platform {

class SharpScaler {
 public:
  // Scales into `viewport` of the window from now on.
  void Fit(const Viewport& viewport);
  const Viewport& Target() const { return viewport_; }

  // Draws the window pixels that show `rect` of a 640x400 RGBA frame, as 0x00RRGGBB (`pitch`
  // bytes a row); the rectangle of the window drawn, which takes in the pixels at its edges
  // that mix in the screen pixels around `rect`.
  PixelRect Draw(std::span<const std::uint32_t> rgba, const PixelRect& rect, void* pixels,
                 int pitch);

 private:
  // One window column's or row's screen pixels: `first`, and `next` mixed in by `weight` of
  // 256 (0 where the window pixel lies wholly in `first`).
  struct Tap {
    int first = 0;
    int next = 0;
    unsigned weight = 0;
  };
  static std::vector<Tap> Taps(int screenLength, int windowLength);
  // The span of window pixels [from, to) that shows screen pixels [first, last) of an axis.
  static void Covering(const std::vector<Tap>& taps, int first, int last, int& from, int& to);

  Viewport viewport_;
  int wholeScale_ = 0;  // the factor where it is a whole number, else 0
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<std::uint32_t> scaledRows_[2];  // two screen rows scaled across, for mixing
  int scaledRowOf_[2] = {-1, -1};
};

}  // namespace platform
