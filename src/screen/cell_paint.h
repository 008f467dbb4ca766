// How one text cell turns into its 8x20 pixels of the frame: the one piece of drawing shared by
// the full rasteriser and the frame that repaints only changed cells.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen/screen.h"

namespace screen {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 20;

// Where a glyph bit is set, `ink`; elsewhere the graphics pixel (when `keepGraphics`), or-ed
// with `paper`.
struct CellPaint {
  std::array<std::uint8_t, kCellHeight> bits{};  // one byte per pixel row, leftmost pixel high
  std::uint32_t ink = 0;
  std::uint32_t paper = 0;
  bool keepGraphics = true;
};

CellPaint PaintOf(const TextCell& cell, bool blinkVisible);

// Whether every graphics pixel under a cell is colour 0; `graphics` as for PaintCell.
bool BlankUnder(const std::uint8_t* graphics);
// Turns the paint of a cell over blank graphics into one that paints the same pixels without
// reading the graphics: for a caller that knows they are blank from an earlier look.
void PaintOverBlank(CellPaint& paint);

// Paints a cell: `graphics` is the shown page's pixel under the cell's top-left corner, `to`
// the frame's; both run on kWidth pixels a row.
void PaintCell(const CellPaint& paint, const std::uint8_t* graphics, std::uint32_t* to);

// The ways PaintCell can run: plain C++ everywhere (the web edition included), and with the
// x86 vector units. PaintCell picks the fastest the processor has when the program starts;
// tests and benchmarks choose each in turn.
enum class CellKernel { kPortable, kSse2, kAvx2 };
std::vector<CellKernel> SupportedCellKernels();  // the fastest last
CellKernel ActiveCellKernel();
void ChooseCellKernel(CellKernel kernel);  // one of SupportedCellKernels()
const char* CellKernelName(CellKernel kernel);

}  // namespace screen
