// The program's screen on the page's canvas: a new frame only when the screen changed, the
// blinking text's phase turned or the input method's preedit changed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/window_view.h"
#include "screen/screen.h"

namespace platform::web {

class WebCanvas {
 public:
  WebCanvas();
  // Where typed text goes next (row, column from 1) and the last column it fills before it
  // wraps: the preedit is drawn there.
  void ExpectText(int row, int column, int lastColumn);
  void Show(const screen::Screen& screen, const Preedit& preedit);
  // Milliseconds until blinking text on the shown frame changes phase; -1 when nothing blinks.
  int MillisecondsToNextBlink() const;

 private:
  std::vector<std::uint32_t> pixels_;  // the frame being made, 0xRRGGBBAA
  std::vector<std::uint32_t> shown_;   // the frame on the canvas, 0xRRGGBBAA
  std::vector<std::uint32_t> canvas_;  // the same in the canvas's R G B A byte order
  bool framed_ = false;
  std::uint64_t revision_ = 0;
  bool blinking_ = false;
  bool blinkVisible_ = true;
  int textRow_ = 1;
  int textColumn_ = 1;
  int lastTextColumn_ = screen::kColumns;
  Preedit preedit_;
};

}  // namespace platform::web
