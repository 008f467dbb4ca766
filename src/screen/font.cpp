#include "screen/font.h"

#include <array>
#include <cstddef>

#include "screen/font_data.h"

namespace screen {
namespace {

constexpr int kFirst = 0x21;  // rows and cells of JIS X 0208 run from 0x21 to 0x7E
constexpr int kSide = 94;

// The value of every upper-case hex digit, by its character.
constexpr std::array<std::uint8_t, 256> MakeHexValues() {
  std::array<std::uint8_t, 256> values{};
  for (int digit = 0; digit < 16; ++digit) values["0123456789ABCDEF"[digit]] = digit;
  return values;
}

constexpr std::array<std::uint8_t, 256> kHexValues = MakeHexValues();

// Every program decodes the whole font when it starts: a table lookup per digit keeps that a
// small part of the start.
template <typename Glyph>
Glyph Decode(const char* hex) {
  constexpr int kDigits = 2 * sizeof(typename Glyph::value_type);
  Glyph glyph{};
  const auto* digit = reinterpret_cast<const unsigned char*>(hex);
  for (auto& row : glyph) {
    unsigned bits = 0;
    for (int i = 0; i < kDigits; ++i) bits = bits << 4 | kHexValues[*digit++];
    row = static_cast<typename Glyph::value_type>(bits);
  }
  return glyph;
}

// The decoded font, built once on first use and never changed afterwards.
class FontTable {
 public:
  FontTable() : replacement_(Decode<FullGlyph>(font_data::kReplacementGlyph.hex)) {
    for (std::size_t byte = 0; byte < half_.size(); ++byte)
      half_[byte] = Decode<HalfGlyph>(font_data::kHalfWidthGlyphs[byte].hex);
    full_.fill(replacement_);
    for (auto glyphs : {font_data::kShinonomeGlyphs, font_data::kOwnGlyphs})
      for (const auto& source : glyphs)
        full_[Index(source.jisCode)] = Decode<FullGlyph>(source.hex);
  }

  const HalfGlyph& Half(std::uint8_t byte) const { return half_[byte]; }

  const FullGlyph& Full(std::uint16_t jisCode) const {
    const int row = jisCode >> 8;
    const int cell = jisCode & 0xFF;
    const bool inTable =
        row >= kFirst && row < kFirst + kSide && cell >= kFirst && cell < kFirst + kSide;
    return inTable ? full_[Index(jisCode)] : replacement_;
  }

 private:
  static std::size_t Index(std::uint16_t jisCode) {
    return ((jisCode >> 8) - kFirst) * kSide + ((jisCode & 0xFF) - kFirst);
  }

  std::array<HalfGlyph, 256> half_;
  std::array<FullGlyph, kSide * kSide> full_;
  FullGlyph replacement_;
};

const FontTable& Font() {
  static const FontTable table;
  return table;
}

}  // namespace

const HalfGlyph& HalfWidthGlyph(std::uint8_t byte) { return Font().Half(byte); }

const FullGlyph& FullWidthGlyph(std::uint16_t jisCode) { return Font().Full(jisCode); }

}  // namespace screen
