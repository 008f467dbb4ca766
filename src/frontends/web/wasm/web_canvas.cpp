/*
 * Draws the screen into a picture, learns which rectangles changed, and copies just those into a
 * second buffer in the byte order the page's canvas takes. ExpectText only notes a place for the
 * next Show; Show in turn notes whether text blinks, which MillisecondsToNextBlink relies on.
 */
#include "frontends/web/wasm/web_canvas.h"

#include <emscripten.h>

#include "frontends/web/wasm/page_bridge.h"

namespace platform::web {

namespace {

std::uint64_t Now() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace

WebCanvas::WebCanvas() : canvas_(screen::kWidth * screen::kHeight) {}

void WebCanvas::ExpectText(int row, int column, int lastColumn) {
  place_ = {row, column, lastColumn};
}

void WebCanvas::Show(const screen::Screen& screen, const Preedit& preedit) {
  // Only what changed goes to the canvas: a key changes a row or two.
  const auto rects = picture_.Update(screen, BlinkVisible(Now()), preedit, place_);
  if (rects.empty()) return;
  const auto shown = picture_.Pixels();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& rect = rects[i];
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      // Pixels lie row after row: at a width of 640, a rectangle at x 8 and y 2 starts at 1288.
      const std::size_t start = static_cast<std::size_t>(y) * screen::kWidth + rect.x;
      for (std::size_t at = start; at < start + rect.width; ++at) {
        // WebAssembly is little-endian and would store the number with its AA byte first, so the
        // bytes are reversed.
        canvas_[at] = __builtin_bswap32(shown[at]);  // 0xRRGGBBAA into R G B A bytes
      }
    }
    dondon_present(reinterpret_cast<const std::uint8_t*>(canvas_.data()), rect.x, rect.y,
                   rect.width, rect.height, i + 1 == rects.size() ? 1 : 0);
  }
  blinking_ = ShowsBlinkingText(screen);
}

int WebCanvas::MillisecondsToNextBlink() const {
  return blinking_ ? MillisecondsToBlinkChange(Now()) : -1;
}

}  // namespace platform::web
