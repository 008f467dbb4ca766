/*
 * Paints all cells anew on each call and keeps nothing between calls, through the same PaintOf and
 * PaintCell that Frame::Update uses.
 */
#include "screen/rasterise.h"

#include <cstddef>

#include "screen/cell_paint.h"

namespace screen {

void Rasterise(const Screen& screen, bool blinkVisible, std::span<std::uint32_t> rgba) {
  const auto graphics = screen.PagePixels(screen.ShownPage());
  const std::size_t pixels = static_cast<std::size_t>(kWidth) * kHeight;
  if (rgba.size() < pixels || graphics.size() < pixels) return;  // a wrong buffer stays as it is
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The cell's top-left pixel, at the same index in page and frame: row 1, column 2 gives 20 *
      // 640 + 16 = 12816.
      const std::size_t corner =
          static_cast<std::size_t>(row * kCellHeight) * kWidth + column * kCellWidth;
      PaintCell(PaintOf(screen.Cells()[row * kColumns + column], blinkVisible),
                graphics.data() + corner, rgba.data() + corner);
    }
  }
}

}  // namespace screen
