// The generated glyph table (font_data.cpp, made by tools/gen-font.py), as hex text.
#pragma once

#include <cstdint>
#include <span>

namespace screen::font_data {

// 16 rows of two hex digits each.
struct HalfWidthSource {
  char hex[33];
};

// 16 rows of four hex digits each.
struct FullWidthSource {
  std::uint16_t jisCode;
  char hex[65];
};

extern const HalfWidthSource kHalfWidthGlyphs[256];
// A hollow box, shown for a code that has no glyph.
extern const FullWidthSource kReplacementGlyph;
// The glyphs of the font, and the ones drawn for the codes it has nothing for.
extern const std::span<const FullWidthSource> kShinonomeGlyphs;
extern const std::span<const FullWidthSource> kOwnGlyphs;

}  // namespace screen::font_data
