// What a window shows: the screen's frame with the input method's preedit drawn over it, kept
// from one update to the next, telling which rectangles changed so that a front end hands only
// those to the display.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frontends/window/window_view.h"
#include "screen/frame.h"
#include "screen/screen.h"

namespace platform {

// The text cell where the preedit starts (row and column from 1) and the last column it fills
// before it wraps.
struct PreeditPlace {
  int row = 1;
  int column = 1;
  int lastColumn = screen::kColumns;

  bool operator==(const PreeditPlace&) const = default;
};

class WindowPicture {
 public:
  // Brings the pixels up to date: afterwards they are the screen rasterised with `blinkVisible`,
  // the preedit drawn over it at `place`. The rectangles returned (valid until the next update)
  // cover every pixel that changed; none when nothing did. The first update returns them all.
  std::span<const PixelRect> Update(const screen::Screen& screen, bool blinkVisible,
                                    const Preedit& preedit, const PreeditPlace& place);

  // 640 x 400 pixels, row by row, each 0xRRGGBBAA.
  std::span<const std::uint32_t> Pixels() const;

 private:
  void CopyFromFrame(const PixelRect& rect);

  screen::Frame frame_;
  // The frame with the preedit over it, kept only while there is a preedit: most updates show
  // the frame itself without a copy.
  std::vector<std::uint32_t> composed_;
  bool composing_ = false;
  std::vector<PixelRect> changed_;
  Preedit preedit_;
  PreeditPlace place_;
  PixelRect preeditArea_;  // where the shown preedit is drawn; empty when none is
};

}  // namespace platform
