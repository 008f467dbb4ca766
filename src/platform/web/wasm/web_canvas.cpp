/*
 * Draws the program's screen into pixels_ when something visible changed, compares it with the
 * last frame in shown_, and hands the page only the rectangles that differ, converted to its byte
 * order in canvas_. ExpectText only records the cell, so a move takes effect at the next Show.
 */
#include "platform/web/wasm/web_canvas.h"

#include <emscripten.h>

#include "platform/web/wasm/page_bridge.h"
#include "screen/rasterise.h"

namespace platform::web {

namespace {

std::uint64_t Now() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace

WebCanvas::WebCanvas()
    : pixels_(screen::kWidth * screen::kHeight), shown_(pixels_.size()), canvas_(pixels_.size()) {}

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
  // Only what changed goes to the canvas: a key changes a row or two.
  const std::vector<PixelRect> rects =
      framed_ ? ChangedRects(shown_, pixels_)
              : std::vector<PixelRect>{{0, 0, screen::kWidth, screen::kHeight}};
  // Comes after the comparison, which needs the old frame; pixels_ now holds that one and serves
  // as the buffer for the next drawing.
  shown_.swap(pixels_);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& rect = rects[i];
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      const std::size_t start = static_cast<std::size_t>(y) * screen::kWidth + rect.x;
      for (std::size_t at = start; at < start + rect.width; ++at) {
        // On little-endian WebAssembly 0x11223344 lies in memory as 44 33 22 11; swapped, it lies
        // as 11 22 33 44.
        canvas_[at] = __builtin_bswap32(shown_[at]);  // 0xRRGGBBAA into R G B A bytes
      }
    }
    // The pointer is to the whole canvas, not the rectangle's corner; the last argument is 1 for
    // the final rectangle alone.
    dondon_present(reinterpret_cast<const std::uint8_t*>(canvas_.data()), rect.x, rect.y,
                   rect.width, rect.height, i + 1 == rects.size() ? 1 : 0);
  }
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
