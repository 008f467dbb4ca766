/*
 * Holds the pixel work and sums the window front ends share: fitting the screen into a window,
 * timing the blink, copying frame pixels out enlarged, and drawing UTF-8 text in the screen's
 * cells. Text takes one path: it is split into characters, GlyphOf finds the bitmap and cell width
 * of each, and DrawGlyph paints it. DrawPreedit wraps its text and DrawCellText cuts it off. Rows
 * and columns count from 1, pixels from 0. The functions keep no state, so the caller supplies the
 * time, the buffers and the positions.
 */
#include "frontends/window/window_view.h"

#include <algorithm>
#include <cstring>

#include "screen/colours.h"
#include "screen/font.h"
#include "screen/rasterise.h"
#include "sjis/sjis.h"

namespace platform {

namespace {

constexpr int kCellWidth = screen::kWidth / screen::kColumns;
constexpr int kCellHeight = screen::kHeight / screen::kRows;
constexpr int kGlyphHeight = 16;
// One blank row separates the glyph, rows 0 to 15, from the underline in row 17.
constexpr int kUnderlineRow = kGlyphHeight + 1;

// A half-width glyph takes one cell and uses only the upper byte of each row; a full-width one
// takes two cells and all 16 bits.
struct Glyph {
  int cells = 1;
  std::uint16_t rows[kGlyphHeight] = {};  // bit 15 is the leftmost pixel
};

Glyph GlyphOf(std::string_view utf8Character) {
  Glyph glyph;
  const auto bytes = sjis::FromUtf8(utf8Character);
  if (bytes && bytes->size() == 1) {
    const auto& half = screen::HalfWidthGlyph(static_cast<std::uint8_t>((*bytes)[0]));
    for (int y = 0; y < kGlyphHeight; ++y) glyph.rows[y] = static_cast<std::uint16_t>(half[y] << 8);
    return glyph;
  }
  // A character that Shift JIS cannot express gets code 0 and still takes two cells, so measuring
  // and drawing treat it alike.
  const std::uint16_t code = bytes && bytes->size() == 2
                                 ? sjis::JisCode(static_cast<unsigned char>((*bytes)[0]),
                                                 static_cast<unsigned char>((*bytes)[1]))
                                 : 0;
  const auto& full = screen::FullWidthGlyph(code);
  glyph.cells = 2;
  std::copy(full.begin(), full.end(), glyph.rows);
  return glyph;
}

// Paints whole cells, paper as well as ink, so whatever was there is replaced. Nothing is clipped:
// the caller must keep the glyph on the screen.
void DrawGlyph(const Glyph& glyph, bool reverse, bool underline, int left, int top,
               std::span<std::uint32_t> rgba) {
  const std::uint32_t paper = screen::GraphicsColour(reverse ? screen::kBlack : screen::kWhite);
  const std::uint32_t ink = screen::GraphicsColour(reverse ? screen::kWhite : screen::kBlack);
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < glyph.cells * kCellWidth; ++x) {
      // The height test comes first because the cell is taller than the glyph and `rows` ends at
      // 16.
      const bool inked = y < kGlyphHeight && ((glyph.rows[y] >> (15 - x)) & 1) != 0;
      rgba[static_cast<std::size_t>(top + y) * screen::kWidth + left + x] =
          inked || (underline && y == kUnderlineRow) ? ink : paper;
    }
  }
}

// A row of 0xRRGGBBAA pixels as 0x00RRGGBB, four at a time: g++ at -O2 vectorises no loop of
// unknown length by itself, and a whole frame at scale 1 then takes eight times as long.
void UnscaledRow(const std::uint32_t* in, int width, std::uint32_t* out) {
  using Four = std::uint32_t __attribute__((vector_size(16)));
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    Four four;
    std::memcpy(&four, in + x, sizeof four);
    four >>= 8;
    std::memcpy(out + x, &four, sizeof four);
  }
  for (; x < width; ++x) out[x] = in[x] >> 8;
}

// The same with each pixel `kScale` wide; a scale known to the compiler halves the time at 2.
template <int kScale>
void ScaledRow(const std::uint32_t* in, int width, std::uint32_t* out) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = in[x] >> 8;
    for (int k = 0; k < kScale; ++k) out[x * kScale + k] = pixel;
  }
}

}  // namespace

std::optional<int> ParseWindowScale(std::string_view text) {
  // Only a single digit from 1 to 8 passes; "0", "10" and an empty text give nullopt.
  if (text.size() != 1 || text[0] < '1' || text[0] > '8') return std::nullopt;
  return text[0] - '0';
}

std::optional<Scaling> ParseScaling(std::string_view text) {
  if (text == "sharp") return Scaling::kSharp;
  if (text == "whole") return Scaling::kWhole;
  return std::nullopt;
}

namespace {

// The largest size of the screen's shape within `width` x `height`.
Viewport Shaped(int width, int height) {
  Viewport viewport;
  // Compares the two shapes by cross-multiplying, without fractions. For 1000x500, 400000 is more
  // than 320000, so the height is the limit and the result is 800x500.
  if (width * screen::kHeight <= height * screen::kWidth) {
    viewport.width = width;
    viewport.height = width * screen::kHeight / screen::kWidth;
  } else {
    viewport.width = height * screen::kWidth / screen::kHeight;
    viewport.height = height;
  }
  return viewport;
}

}  // namespace

// The asked scale is an upper limit, not a promise. Scale 2 in a usable 1200x1000 leaves 1200x800
// to fit into: 1200x750 when sharp, 640x400 when whole.
Viewport StartingWindow(std::optional<int> asked, Scaling scaling, int usableWidth,
                        int usableHeight) {
  int width = usableWidth;
  int height = usableHeight;
  if (asked) {
    width = std::min(width, screen::kWidth * *asked);
    height = std::min(height, screen::kHeight * *asked);
  }
  Viewport window = FitScreen(width, height, scaling);
  window.x = window.y = 0;
  // The window never starts smaller than the screen at scale 1, even if the usable area is.
  if (window.width < screen::kWidth) return {0, 0, screen::kWidth, screen::kHeight};
  return window;
}

Viewport FitScreen(int windowWidth, int windowHeight, Scaling scaling) {
  // In a 1000x500 window the whole scale is 1: 640x400 at (180, 50). Sharp scaling gives 800x500
  // at (100, 0). A window too small for scale 1 takes the shaped size in either mode.
  const int scale = std::min(windowWidth / screen::kWidth, windowHeight / screen::kHeight);
  Viewport viewport;
  if (scale >= 1 && scaling == Scaling::kWhole) {
    viewport.width = screen::kWidth * scale;
    viewport.height = screen::kHeight * scale;
  } else {
    viewport = Shaped(windowWidth, windowHeight);
  }
  viewport.x = (windowWidth - viewport.width) / 2;
  viewport.y = (windowHeight - viewport.height) / 2;
  return viewport;
}

constexpr std::uint64_t kBlinkPhaseMilliseconds = 333;

bool BlinkVisible(std::uint64_t milliseconds) {
  return milliseconds % (2 * kBlinkPhaseMilliseconds) < kBlinkPhaseMilliseconds;
}

// The result runs from 1 to 333, never 0, so a caller that waits this long does not spin. At 400
// the text is hidden and 333 - 67 = 266 milliseconds remain.
int MillisecondsToBlinkChange(std::uint64_t milliseconds) {
  const std::uint64_t cycle = milliseconds % (2 * kBlinkPhaseMilliseconds);
  return static_cast<int>(kBlinkPhaseMilliseconds - cycle % kBlinkPhaseMilliseconds);
}

// `rect` is in screen pixels and the origin in window pixels. `pitch` counts bytes, so rows are
// stepped on a byte pointer before the column is added in pixels.
void ScaleRect(std::span<const std::uint32_t> rgba, const PixelRect& rect, int scale, void* pixels,
               int pitch, int originX, int originY) {
  auto* const bytes = static_cast<std::uint8_t*>(pixels);
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    auto* const first = reinterpret_cast<std::uint32_t*>(
                            bytes + static_cast<std::ptrdiff_t>(originY + y * scale) * pitch) +
                        originX + rect.x * scale;
    const std::uint32_t* in = rgba.data() + static_cast<std::size_t>(y) * screen::kWidth + rect.x;
    switch (scale) {
      case 1:
        UnscaledRow(in, rect.width, first);
        break;
      case 2:
        ScaledRow<2>(in, rect.width, first);
        break;
      default:
        for (int x = 0; x < rect.width; ++x) {
          std::fill_n(first + x * scale, scale, in[x] >> 8);
        }
    }
    const std::size_t rowBytes =
        static_cast<std::size_t>(rect.width) * scale * sizeof(std::uint32_t);
    // Only the first window row of each screen row is computed; the other scale - 1 rows are
    // copies of it.
    for (int k = 1; k < scale; ++k) {
      std::memcpy(reinterpret_cast<std::uint8_t*>(first) + static_cast<std::ptrdiff_t>(k) * pitch,
                  first, rowBytes);
    }
  }
}

bool ShowsBlinkingText(const screen::Screen& screen) {
  for (int row = 1; row <= screen::kRows; ++row) {
    for (int column = 1; column <= screen::kColumns; ++column) {
      const auto& cell = screen.Cell(row, column);
      // A cell that is not Empty counts as blinking when its colour is 16 or more; one is enough
      // to end the search.
      if (cell.kind != screen::TextCell::Kind::Empty && cell.colour >= 16) return true;
    }
  }
  return false;
}

// Draws the preedit underlined from the given cell, the selected characters in reverse, and
// reports the rows it touched and the cell after its end. The selection is counted in characters,
// not bytes or cells.
PreeditDrawn DrawPreedit(const Preedit& preedit, int row, int column, int lastColumn,
                         std::span<std::uint32_t> rgba) {
  // At least 2, so that a full-width glyph fits on a row after wrapping.
  lastColumn = std::clamp(lastColumn, 2, screen::kColumns);
  row = std::max(row, 1);
  column = std::clamp(column, 1, lastColumn);
  const int selectedEnd = preedit.selectedStart + preedit.selectedLength;
  int index = 0;
  int firstRow = 0;
  int lastRow = 0;
  for (const std::string_view character : sjis::Utf8Characters(preedit.utf8)) {
    const Glyph glyph = GlyphOf(character);
    // With lastColumn 80, a full-width glyph due at column 80 would need 81, so it moves to column
    // 1 of the next row.
    if (column + glyph.cells - 1 > lastColumn) {
      ++row;
      column = 1;
    }
    // Text below the screen is dropped. `row` is then past the last row, which tells
    // DrawPreeditInTheLine that there is no room for the rest of the line.
    if (row > screen::kRows) break;
    const bool selected = index >= preedit.selectedStart && index < selectedEnd;
    DrawGlyph(glyph, selected, true, (column - 1) * kCellWidth, (row - 1) * kCellHeight, rgba);
    if (firstRow == 0) firstRow = row;
    lastRow = row;
    column += glyph.cells;
    ++index;
  }
  if (firstRow == 0) return {};
  // The rows are reported at full width, which also covers the text DrawPreeditInTheLine moves
  // along the last one.
  return {{0, (firstRow - 1) * kCellHeight, screen::kWidth, (lastRow - firstRow + 1) * kCellHeight},
          row,
          column};
}

// Shows the preedit as if inserted: what stood from its starting cell onwards is drawn again after
// its end. That text is read from `frame`, because in `rgba` the preedit has already painted over
// it.
PixelRect DrawPreeditInTheLine(const Preedit& preedit, int row, int column, int lastColumn,
                               std::span<const std::uint32_t> frame,
                               std::span<std::uint32_t> rgba) {
  const PreeditDrawn drawn = DrawPreedit(preedit, row, column, lastColumn, rgba);
  if (drawn.rows.height == 0 || drawn.endRow > screen::kRows) return drawn.rows;
  // The same bounds as DrawPreedit's, which started the text there.
  lastColumn = std::clamp(lastColumn, 2, screen::kColumns);
  row = std::max(row, 1);
  column = std::clamp(column, 1, lastColumn);
  // Limited by the cells there are to move and by the room left. A 6-cell preedit at column 11 of
  // 80 ends before column 17: min(70, 64) = 64 cells move, and the last 6 are not shown.
  const int cells = std::min(lastColumn - column + 1, lastColumn - drawn.endColumn + 1);
  for (int y = 0; y < kCellHeight && cells > 0; ++y) {
    const auto from =
        frame.begin() + static_cast<std::ptrdiff_t>(((row - 1) * kCellHeight + y) * screen::kWidth +
                                                    (column - 1) * kCellWidth);
    const auto to = rgba.begin() + static_cast<std::ptrdiff_t>(
                                       ((drawn.endRow - 1) * kCellHeight + y) * screen::kWidth +
                                       (drawn.endColumn - 1) * kCellWidth);
    std::copy_n(from, cells * kCellWidth, to);
  }
  return drawn.rows;
}

// Measures with the same GlyphOf that drawing uses, so a width found here is the width
// DrawCellText fills.
int CellWidth(std::string_view utf8) {
  int cells = 0;
  for (const std::string_view character : sjis::Utf8Characters(utf8))
    cells += GlyphOf(character).cells;
  return cells;
}

// Returns the column after the last glyph drawn. A row off the screen draws nothing and returns
// `column` unchanged; text too long for the row stops before the first glyph that does not fit
// whole.
int DrawCellText(std::string_view utf8, int row, int column, bool reverse,
                 std::span<std::uint32_t> rgba) {
  if (row < 1 || row > screen::kRows) return column;
  for (const std::string_view character : sjis::Utf8Characters(utf8)) {
    const Glyph glyph = GlyphOf(character);
    if (column < 1 || column + glyph.cells - 1 > screen::kColumns) break;
    DrawGlyph(glyph, reverse, false, (column - 1) * kCellWidth, (row - 1) * kCellHeight, rgba);
    column += glyph.cells;
  }
  return column;
}

}  // namespace platform
