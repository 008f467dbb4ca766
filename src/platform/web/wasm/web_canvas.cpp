#include "platform/web/wasm/web_canvas.h"

#include <emscripten.h>

#include "platform/web/wasm/page_bridge.h"
#include "platform/window/window_view.h"
#include "screen/rasterise.h"

namespace platform::web {

namespace {

constexpr int kBlinkPhaseMilliseconds = 333;

std::uint64_t Now() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace

WebCanvas::WebCanvas() : pixels_(screen::kWidth * screen::kHeight) {}

void WebCanvas::Show(const screen::Screen& screen, std::string_view composition) {
  const bool blinkVisible = BlinkVisible(Now());
  const bool cursorMoved = screen.Row() != row_ || screen.Column() != column_;
  const bool due = !framed_ || screen.Revision() != revision_ ||
                   (blinking_ && blinkVisible != blinkVisible_) || composition != composition_ ||
                   (!composition.empty() && cursorMoved);
  if (cursorMoved) {
    row_ = screen.Row();
    column_ = screen.Column();
    dondon_place_input(row_, column_);
  }
  if (!due) return;
  screen::Rasterise(screen, blinkVisible, pixels_);
  if (!composition.empty()) DrawPreedit(composition, row_, column_, pixels_);
  // 0xRRGGBBAA words into the canvas's R G B A byte order.
  for (std::uint32_t& pixel : pixels_) pixel = __builtin_bswap32(pixel);
  dondon_present(reinterpret_cast<const std::uint8_t*>(pixels_.data()));
  framed_ = true;
  revision_ = screen.Revision();
  blinkVisible_ = blinkVisible;
  blinking_ = ShowsBlinkingText(screen);
  composition_ = composition;
}

int WebCanvas::MillisecondsToNextBlink() const {
  if (!blinking_) return -1;
  return kBlinkPhaseMilliseconds - static_cast<int>(Now() % kBlinkPhaseMilliseconds);
}

}  // namespace platform::web
