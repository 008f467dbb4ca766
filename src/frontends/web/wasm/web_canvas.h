// The program's screen on the page's canvas: only the rectangles that changed, when the screen
// changed, the blinking text's phase turned or the input method's preedit changed.
#pragma once

#include <cstdint>
#include <vector>

#include "frontends/window/window_picture.h"
#include "frontends/window/window_view.h"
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
  WindowPicture picture_;
  std::vector<std::uint32_t> canvas_;  // the picture in the canvas's R G B A byte order
  PreeditPlace place_;
  bool blinking_ = false;
};

}  // namespace platform::web
