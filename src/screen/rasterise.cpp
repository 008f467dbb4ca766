#include "screen/rasterise.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "screen/font.h"
#include "sjis/sjis.h"

namespace screen {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 20;
constexpr int kGlyphHeight = 16;  // glyphs fill the top 16 pixel rows; the four below stay empty
constexpr std::uint32_t kBlack = 0x000000FF;

// Colour 0-7 (blue, green and red as bits 0, 1 and 2) with each primary it has at `level`/15.
constexpr std::uint32_t Primaries(int colour, int level) {
  const std::uint32_t value = static_cast<std::uint32_t>(level * 255 / 15);
  return ((colour & 4) ? value << 24 : 0) | ((colour & 2) ? value << 16 : 0) |
         ((colour & 1) ? value << 8 : 0) | 0xFF;
}

constexpr std::array<std::uint32_t, 16> MakeGraphicsPalette() {
  std::array<std::uint32_t, 16> palette{};
  for (int colour = 0; colour < 8; ++colour) palette[colour] = Primaries(colour, 15);
  palette[8] = Primaries(7, 7);  // grey
  for (int colour = 9; colour < 16; ++colour) palette[colour] = Primaries(colour - 8, 10);
  return palette;
}

constexpr std::array<std::uint32_t, 16> kGraphicsPalette = MakeGraphicsPalette();

// For each byte of glyph bits, eight pixel masks (all ones where a bit is set), leftmost first:
// painting a glyph row is then a select by mask, with no branch on the bits.
using RowMasks = std::array<std::uint32_t, kCellWidth>;
constexpr std::array<RowMasks, 256> MakeRowMasks() {
  std::array<RowMasks, 256> masks{};
  for (int bits = 0; bits < 256; ++bits)
    for (int x = 0; x < kCellWidth; ++x)
      masks[bits][x] = (bits >> (kCellWidth - 1 - x) & 1) ? 0xFFFFFFFFu : 0u;
  return masks;
}

constexpr std::array<RowMasks, 256> kRowMasks = MakeRowMasks();

// How one text cell paints its 8x20 pixels: where a glyph bit is set, `ink`; elsewhere the
// graphics pixel masked by `keepGraphics`, or-ed with `paper`.
struct CellPaint {
  std::array<std::uint8_t, kCellHeight> bits{};  // one byte per pixel row, leftmost pixel high
  std::uint32_t ink = 0;
  std::uint32_t paper = 0;
  std::uint32_t keepGraphics = 0xFFFFFFFFu;
};

// The eight columns of glyph bits a character cell shows: a half-width glyph, or the left or
// right half of a full-width one.
void TakeGlyph(const TextCell& cell, CellPaint& paint) {
  if (cell.kind == TextCell::Kind::Half) {
    const HalfGlyph& glyph = HalfWidthGlyph(cell.bytes[0]);
    std::copy(glyph.begin(), glyph.end(), paint.bits.begin());
    return;
  }
  const FullGlyph& glyph = FullWidthGlyph(sjis::JisCode(cell.bytes[0], cell.bytes[1]));
  const int shift = cell.kind == TextCell::Kind::FullLeft ? kCellWidth : 0;
  for (int row = 0; row < kGlyphHeight; ++row)
    paint.bits[row] = static_cast<std::uint8_t>(glyph[row] >> shift);
}

// An empty cell, and blinking text in its hidden phase, show the graphics through. A normal
// cell paints the glyph's pixels in its colour over them; a reverse cell fills all its pixels
// with the colour and shows the glyph in black, so black reverse (8, 24) is a black block.
CellPaint PaintOf(const TextCell& cell, bool blinkVisible) {
  CellPaint paint;
  const bool blinking = (cell.colour & 16) != 0;
  if (cell.kind == TextCell::Kind::Empty || (blinking && !blinkVisible)) return paint;
  TakeGlyph(cell, paint);
  const std::uint32_t colour = Primaries(cell.colour & 7, 15);
  if (cell.colour & 8) {
    paint.ink = kBlack;
    paint.paper = colour;
    paint.keepGraphics = 0;
  } else {
    paint.ink = colour;
  }
  return paint;
}

}  // namespace

std::uint32_t GraphicsColour(int colour) { return kGraphicsPalette[colour & 15]; }

void Rasterise(const Screen& screen, bool blinkVisible, std::span<std::uint32_t> rgba) {
  const auto graphics = screen.PagePixels(screen.ShownPage());
  const std::size_t pixels = static_cast<std::size_t>(kWidth) * kHeight;
  if (rgba.size() < pixels || graphics.size() < pixels) return;  // a wrong buffer stays as it is
  std::array<CellPaint, kColumns> paints;
  std::array<std::uint32_t, kWidth> graphicsRow;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column)
      paints[column] = PaintOf(screen.Cell(row + 1, column + 1), blinkVisible);
    for (int y = 0; y < kCellHeight; ++y) {
      const std::size_t start = static_cast<std::size_t>(row * kCellHeight + y) * kWidth;
      for (int x = 0; x < kWidth; ++x) graphicsRow[x] = kGraphicsPalette[graphics[start + x] & 15];
      const std::uint32_t* under = graphicsRow.data();
      std::uint32_t* to = rgba.data() + start;
      for (const CellPaint& paint : paints) {
        // Local copies: the stores through `to` cannot change them, so the loop runs in vectors.
        const RowMasks masks = kRowMasks[paint.bits[y]];
        const std::uint32_t ink = paint.ink, paper = paint.paper, keep = paint.keepGraphics;
        for (int x = 0; x < kCellWidth; ++x)
          to[x] = (ink & masks[x]) | (((under[x] & keep) | paper) & ~masks[x]);
        under += kCellWidth;
        to += kCellWidth;
      }
    }
  }
}

}  // namespace screen
