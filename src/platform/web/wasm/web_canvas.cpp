#include "platform/web/wasm/web_canvas.h"

#include <emscripten.h>

#include "platform/web/wasm/page_bridge.h"
#include "screen/rasterise.h"

namespace platform::web {

namespace {

std::uint64_t Now() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace

WebCanvas::WebCanvas() : pixels_(screen::kWidth * screen::kHeight) {}

void WebCanvas::ExpectText(int row, int column, int lastColumn) {
  if (row == textRow_ && column == textColumn_ && lastColumn == lastTextColumn_) return;
  if (!preedit_.utf8.empty()) framed_ = false;  // the preedit moves with it
  textRow_ = row;
  textColumn_ = column;
  lastTextColumn_ = lastColumn;
}

void WebCanvas::Show(const screen::Screen& screen, const Preedit& preedit) {
  const bool blinkVisible = BlinkVisible(Now());
  const bool due = !framed_ || screen.Revision() != revision_ ||
                   (blinking_ && blinkVisible != blinkVisible_) || preedit != preedit_;
  if (!due) return;
  screen::Rasterise(screen, blinkVisible, pixels_);
  if (!preedit.utf8.empty()) {
    DrawPreedit(preedit, textRow_, textColumn_, lastTextColumn_, pixels_);
  }
  // 0xRRGGBBAA words into the canvas's R G B A byte order.
  for (std::uint32_t& pixel : pixels_) pixel = __builtin_bswap32(pixel);
  dondon_present(reinterpret_cast<const std::uint8_t*>(pixels_.data()));
  framed_ = true;
  revision_ = screen.Revision();
  blinkVisible_ = blinkVisible;
  blinking_ = ShowsBlinkingText(screen);
  preedit_ = preedit;
}

int WebCanvas::MillisecondsToNextBlink() const {
  return blinking_ ? MillisecondsToBlinkChange(Now()) : -1;
}

}  // namespace platform::web
