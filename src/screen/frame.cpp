#include "screen/frame.h"

#include <cstddef>

#include "screen/cell_paint.h"

namespace screen {

Frame::Frame()
    : pixels_(static_cast<std::size_t>(kWidth) * kHeight),
      painted_(kColumns * kRows),
      blankUnder_(kColumns * kRows) {}

std::span<const PixelRect> Frame::Update(const Screen& screen, bool blinkVisible) {
  const bool everything = screen.Serial() != serial_ || screen.ShownPage() != shownPage_;
  const bool blinkTurned = blinkVisible != blinkVisible_;
  const auto text = screen.TextChanges();
  const auto graphicsChanges = screen.GraphicsChanges(screen.ShownPage());
  const std::uint8_t* graphics = screen.PagePixels(screen.ShownPage()).data();
  const auto cells = screen.Cells();
  repainted_.clear();
  above_.clear();
  const auto textRows = screen.TextRowChanges();
  const auto graphicsRows = screen.GraphicsRowChanges(screen.ShownPage());
  for (int row = 0; row < kRows; ++row) {
    reaching_.clear();
    nextAbove_ = 0;
    // A turn of the blink may concern any row.
    if (!everything && !blinkTurned && textRows[row] <= revision_ &&
        graphicsRows[row] <= revision_) {
      above_.swap(reaching_);
      continue;
    }
    int runStart = -1;
    for (int column = 0; column <= kColumns; ++column) {
      bool repaint = false;
      const std::size_t index = static_cast<std::size_t>(row) * kColumns + column;
      if (column < kColumns) {
        const TextCell& cell = cells[index];
        const bool showsBlink = (cell.colour & 16) != 0 && cell.kind != TextCell::Kind::Empty;
        // A cell written over and then back within one frame, as a line that runs a space into
        // the next row before that row is drawn, is marked changed but shows what it showed.
        const bool textChanged = text[index] > revision_ && !SameCell(cell, painted_[index]);
        repaint = everything || textChanged || graphicsChanges[index] > revision_ ||
                  (blinkTurned && showsBlink);
      }
      if (repaint) {
        const std::size_t corner =
            static_cast<std::size_t>(row * kCellHeight) * kWidth + column * kCellWidth;
        // The graphics under a cell are looked at only when they changed: the look reads as
        // many rows of the page as the paint writes of the frame.
        if (everything || graphicsChanges[index] > revision_)
          blankUnder_[index] = BlankUnder(graphics + corner);
        CellPaint paint = PaintOf(cells[index], blinkVisible);
        if (blankUnder_[index]) PaintOverBlank(paint);
        PaintCell(paint, graphics + corner, pixels_.data() + corner);
        painted_[index] = cells[index];
        if (runStart < 0) runStart = column;
      } else if (runStart >= 0) {
        AddCells(row, runStart, column);
        runStart = -1;
      }
    }
    above_.swap(reaching_);
  }
  serial_ = screen.Serial();
  revision_ = screen.Revision();
  shownPage_ = screen.ShownPage();
  blinkVisible_ = blinkVisible;
  return repainted_;
}

// A run of repainted cells on a row (0-based, the end exclusive) grows the rectangle right
// above it when that one spans the same columns: a full repaint is one rectangle.
void Frame::AddCells(int row, int firstColumn, int endColumn) {
  const PixelRect run{firstColumn * kCellWidth, row * kCellHeight,
                      (endColumn - firstColumn) * kCellWidth, kCellHeight};
  while (nextAbove_ < above_.size() && repainted_[above_[nextAbove_]].x < run.x) ++nextAbove_;
  if (nextAbove_ < above_.size()) {
    PixelRect& above = repainted_[above_[nextAbove_]];
    if (above.x == run.x && above.width == run.width) {
      above.height += kCellHeight;
      reaching_.push_back(above_[nextAbove_]);
      return;
    }
  }
  reaching_.push_back(repainted_.size());
  repainted_.push_back(run);
}

}  // namespace screen
