// The program's screen on the page's canvas: a new frame only when the screen changed, the
// blinking text's phase turned or the input method's text being composed changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace platform::web {

class WebCanvas {
 public:
  WebCanvas();
  void Show(const screen::Screen& screen, std::string_view composition);
  // Milliseconds until blinking text on the shown frame changes phase; -1 when nothing blinks.
  int MillisecondsToNextBlink() const;

 private:
  std::vector<std::uint32_t> pixels_;
  bool framed_ = false;
  std::uint64_t revision_ = 0;
  bool blinking_ = false;
  bool blinkVisible_ = true;
  int row_ = 0;
  int column_ = 0;
  std::string composition_;
};

}  // namespace platform::web
