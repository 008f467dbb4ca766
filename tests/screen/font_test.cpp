/*
 * Checks the two font lookups: a byte picks a glyph 8 pixels wide, and a 16-bit JIS code, with the
 * row in its high byte and the cell in its low byte, picks one 16 pixels wide. The glyph of code 0
 * is the replacement box, and the full-width tests compare against it to tell a drawn character
 * from a missing one. The yen sign is held to an exact picture; the other tests ask about ink or
 * compare glyphs with each other.
 */
#include "screen/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "sjis/sjis.h"

namespace screen {
namespace {

bool IsBlank(const HalfGlyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](auto row) { return row == 0; });
}
bool IsBlank(const FullGlyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](auto row) { return row == 0; });
}

// The glyph as text, one line per row, '#' for a set pixel.
std::vector<std::string> Picture(const HalfGlyph& glyph) {
  std::vector<std::string> rows;
  for (auto bits : glyph) {
    std::string row;
    // Bit 7 is the leftmost pixel, so the bits are read from high to low: 0x82 becomes "#.....#.".
    for (int x = 7; x >= 0; --x) row += (bits >> x & 1) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(HalfWidthGlyph, BackslashByteShowsTheYenSign) {
  const std::vector<std::string> yen = {
      "#.....#.", "#.....#.", ".#...#..", ".#...#..", ".#...#..", "..#.#...",
      "..#.#...", "#######.", "...#....", "#######.", "...#....", "...#....",
      "...#....", "...#....", "........", "........",
  };
  EXPECT_EQ(Picture(HalfWidthGlyph(0x5C)), yen);
}

TEST(HalfWidthGlyph, TildeByteShowsTheOverline) {
  const HalfGlyph& overline = HalfWidthGlyph(0x7E);
  // An overline must be a single inked row within rows 0 to 3, with at least 6 of its 8 pixels
  // set; a tilde's wave, spread over several rows, would fail.
  int setRows = 0;
  for (std::size_t row = 0; row < overline.size(); ++row) {
    if (overline[row] == 0) continue;
    ++setRows;
    EXPECT_LT(row, 4u) << "the line stands at the top";
    EXPECT_GE(std::popcount(overline[row]), 6) << "a line across the cell, not a wave";
  }
  EXPECT_EQ(setRows, 1);
}

TEST(HalfWidthGlyph, WhichBytesShowInk) {
  struct Range {
    int first, last;
    bool ink;
    const char* what;
  };
  const Range ranges[] = {
      {0x00, 0x1F, false, "control bytes"},
      {0x20, 0x20, false, "space"},
      {0x21, 0x7E, true, "JIS X 0201 Roman"},
      {0x7F, 0x7F, false, "delete"},
      {0x80, 0xA0, true, "a lead byte alone shows a box"},
      {0xA1, 0xDF, true, "half-width katakana"},
      {0xE0, 0xFF, true, "a lead byte alone shows a box"},
  };
  // The counter is an int because a std::uint8_t would wrap from 0xFF to 0 and the last range
  // would never end.
  for (const auto& range : ranges)
    for (int byte = range.first; byte <= range.last; ++byte)
      EXPECT_EQ(!IsBlank(HalfWidthGlyph(static_cast<std::uint8_t>(byte))), range.ink)
          << range.what << ", byte 0x" << std::hex << byte;
}

TEST(FullWidthGlyph, CodesWithoutAGlyphShowTheReplacementBox) {
  const FullGlyph& box = FullWidthGlyph(0);
  EXPECT_FALSE(IsBlank(box));
  // The codes miss in different ways: 0x2120 and 0x217F lie just outside cells 0x21 to 0x7E,
  // 0x2D3F, 0x2D57 and 0x2D5E fall in the gaps of row 13, and 0x7F21 is past the last row, 0x7E.
  for (std::uint16_t code :
       {0x0000, 0x2120, 0x217F, 0x222F, 0x2D3F, 0x2D57, 0x2D5E, 0x7521, 0x7E7E, 0x7F21, 0xFFFF})
    EXPECT_EQ(FullWidthGlyph(code), box) << std::hex << code;
}

TEST(FullWidthGlyph, FontCharactersHaveTheirOwnGlyphs) {
  const FullGlyph& box = FullWidthGlyph(0);
  EXPECT_TRUE(IsBlank(FullWidthGlyph(0x2121))) << "the full-width space";
  for (std::uint16_t code : {0x2122, 0x2422, 0x2521, 0x3021, 0x4F53, 0x5021, 0x7424, 0x7426})
    EXPECT_FALSE(IsBlank(FullWidthGlyph(code)) || FullWidthGlyph(code) == box) << std::hex << code;
  EXPECT_NE(FullWidthGlyph(0x3021), FullWidthGlyph(0x3022));
}

TEST(FullWidthGlyph, ParagraphMarkIsDrawn) {
  const FullGlyph& mark = FullWidthGlyph(0x2B36);
  EXPECT_FALSE(IsBlank(mark));
  EXPECT_NE(mark, FullWidthGlyph(0));
  // The high byte of a row is the left text cell and the low byte the right one, so each mask asks
  // about one half; a mark drawn in the left 8 pixels alone would fail.
  const auto inkIn = [&](std::uint16_t mask) {
    return std::any_of(mark.begin(), mark.end(), [&](auto row) { return (row & mask) != 0; });
  };
  EXPECT_TRUE(inkIn(0xFF00) && inkIn(0x00FF)) << "ink in both cells it covers";
}

TEST(FullWidthGlyph, EveryNecRow13CharacterIsDrawn) {
  // Row 13 holds characters at cells 0x21-0x3E, 0x40-0x56 and 0x5F-0x7C.
  const FullGlyph& box = FullWidthGlyph(0);
  // Each glyph is compared with those before it, which covers every pair once among 30 + 23 + 30 =
  // 83 characters.
  std::vector<FullGlyph> seen;
  for (int cell = 0x21; cell <= 0x7C; ++cell) {
    if (cell == 0x3F || (cell >= 0x57 && cell <= 0x5E)) continue;
    const FullGlyph& glyph = FullWidthGlyph(static_cast<std::uint16_t>(0x2D00 | cell));
    EXPECT_FALSE(IsBlank(glyph)) << std::hex << cell;
    EXPECT_NE(glyph, box) << std::hex << cell;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), glyph), 0)
        << "two alike at " << std::hex << cell;
    seen.push_back(glyph);
  }
}

TEST(FullWidthGlyph, Row13RepeatsOfRow2LookTheSame) {
  struct Pair {
    std::uint16_t row13, row2;
  };
  // ≒ ≡ ∫ √ ⊥ ∠ ∵ ∩ ∪
  const Pair pairs[] = {{0x2D70, 0x2262}, {0x2D71, 0x2261}, {0x2D72, 0x2269},
                        {0x2D75, 0x2265}, {0x2D76, 0x225D}, {0x2D77, 0x225C},
                        {0x2D7A, 0x2268}, {0x2D7B, 0x2241}, {0x2D7C, 0x2240}};
  for (const auto& pair : pairs)
    EXPECT_EQ(FullWidthGlyph(pair.row13), FullWidthGlyph(pair.row2)) << std::hex << pair.row13;
}

TEST(FullWidthGlyph, SymbolsAtTheEndOfRow92AreDrawn) {
  // ⅰ-ⅹ ￢ ￤ ＇ ＂, where the code page puts what an input method gives for them
  for (int cell = 0x71; cell <= 0x7E; ++cell) {
    // Row 92 is 0x20 + 92 = 0x7C. Ten numerals take cells 0x71 to 0x7A, so the first symbol after
    // them, ￢, is 0x7C7B.
    const FullGlyph& glyph = FullWidthGlyph(static_cast<std::uint16_t>(0x7C00 | cell));
    EXPECT_FALSE(IsBlank(glyph) || glyph == FullWidthGlyph(0)) << std::hex << cell;
  }
  EXPECT_EQ(FullWidthGlyph(0x7C7B), FullWidthGlyph(0x224C)) << "￢ is the ¬ of row 2";
}

// Every double-byte character of the code page shows ink: its own glyph, or the box for the
// kanji of the extension rows the font does not have (rows 89 to 92, and the lead bytes beyond
// JIS X 0208). Only the full-width space is blank.
TEST(FullWidthGlyph, EveryCharacterOfTheCodePageShowsInk) {
  const FullGlyph& box = FullWidthGlyph(0);
  int checked = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!sjis::IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string character = {static_cast<char>(lead), static_cast<char>(trail)};
      const auto scalar = sjis::ToUnicode(character);
      if (!scalar) continue;
      ++checked;
      const std::uint16_t code =
          sjis::JisCode(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
      const FullGlyph& glyph = FullWidthGlyph(code);
      const int row = code >> 8;
      // The box is expected for code 0 and for rows 0x79 to 0x7C below 0x7C71. From there on row
      // 92 holds the symbols tested above, so 0x7C71 needs a glyph of its own.
      const bool extensionKanji = code == 0 || (row >= 0x79 && row <= 0x7C && code < 0x7C71);
      const auto where = ::testing::Message() << std::hex << "0x" << lead << trail << " U+"
                                              << static_cast<std::uint32_t>(*scalar);
      if (*scalar == U'\u3000') {
        EXPECT_TRUE(IsBlank(glyph)) << where;
      } else {
        EXPECT_FALSE(IsBlank(glyph)) << where;
        // This works both ways: a glyph missing elsewhere fails, and so does an extension kanji
        // that gains a glyph while extensionKanji stays as it is.
        EXPECT_EQ(glyph == box, extensionKanji) << where;
      }
    }
  }
  // Without a lower bound the test would pass on nothing if ToUnicode gave no value for any pair.
  EXPECT_GT(checked, 7000) << "the code page table is there";
}

}  // namespace
}  // namespace screen
