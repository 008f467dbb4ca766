// Glyphs of the screen font: 8x16 half-width, 16x16 full-width.
#pragma once

#include <array>
#include <cstdint>

namespace screen {

// 16 rows, bit 7 is the leftmost pixel.
using HalfGlyph = std::array<std::uint8_t, 16>;
// 16 rows, bit 15 is the leftmost pixel.
using FullGlyph = std::array<std::uint16_t, 16>;

// Control bytes are blank; a byte that is no character on its own (a lead byte left alone)
// shows a box.
const HalfGlyph& HalfWidthGlyph(std::uint8_t byte);
// By JIS X 0208 code; a code without a glyph gives a visible replacement glyph, never a blank.
const FullGlyph& FullWidthGlyph(std::uint16_t jisCode);

}  // namespace screen
