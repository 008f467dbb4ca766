/*
 * Tests Rasterise, which turns a screen into 640x400 RGBA pixels. A test writes text or draws
 * graphics on the fixture's screen, calls Show to fill the pixel buffer, and then compares single
 * pixels or whole text cells. The buffer does not follow the screen by itself, so Show has to come
 * after the changes and before the checks. Expected cells are mostly built from the font's own
 * glyph rows.
 */
#include "screen/rasterise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/font.h"
#include "screen/screen.h"

namespace screen {
namespace {

constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kCyan = 0x00FFFFFF;
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kYellow = 0xFFFF00FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

class RasteriseTest : public ::testing::Test {
 protected:
  void Show(bool blinkVisible = true) { Rasterise(screen, blinkVisible, rgba); }

  std::uint32_t At(int x, int y) const { return rgba[static_cast<std::size_t>(y) * kWidth + x]; }

  void Write(int row, int column, int colour, std::string_view text) {
    screen.Locate(row, column);
    screen.SetColour(colour);
    screen.Print(text, false);
  }

  // The 8x20 pixels of a text cell (rows and columns from 1): '#' where the pixel is `ink`,
  // '.' where it is `paper`, '?' for anything else.
  std::vector<std::string> CellPicture(int row, int column, std::uint32_t ink,
                                       std::uint32_t paper) const {
    std::vector<std::string> picture;
    for (int y = 0; y < 20; ++y) {
      std::string line;
      for (int x = 0; x < 8; ++x) {
        // Row 3, column 5 starts at pixel (32, 40).
        const std::uint32_t pixel = At((column - 1) * 8 + x, (row - 1) * 20 + y);
        // Ink is tested first, so a cell whose ink and paper are the same colour comes out as all
        // '#'; TextColours relies on this.
        line += pixel == ink ? '#' : pixel == paper ? '.' : '?';
      }
      picture.push_back(line);
    }
    return picture;
  }

  // The same picture made from glyph rows straight from the font: 16 rows of glyph, four blank.
  template <typename Glyph>
  static std::vector<std::string> GlyphPicture(const Glyph& glyph, int shift) {
    std::vector<std::string> picture;
    for (int y = 0; y < 20; ++y) {
      // A shift of 8 brings the left half of a full-width glyph into the low 8 bits, the ones read
      // below; 0 gives its right half, or a half-width glyph. The check on y keeps rows 16 to 19
      // from indexing past the glyph.
      const unsigned bits = y < 16 ? static_cast<unsigned>(glyph[y]) >> shift : 0;
      std::string line;
      for (int x = 7; x >= 0; --x) line += (bits >> x & 1) ? '#' : '.';
      picture.push_back(line);
    }
    return picture;
  }

  static int Count(const std::vector<std::string>& picture, char c) {
    int n = 0;
    for (const auto& line : picture) n += static_cast<int>(std::count(line.begin(), line.end(), c));
    return n;
  }

  Screen screen;
  // The fill value is none of the sixteen colours, so a pixel that Rasterise did not write shows
  // as '?' in a picture instead of passing for black.
  std::vector<std::uint32_t> rgba = std::vector<std::uint32_t>(kWidth * kHeight, 0x12345678);
};

TEST(GraphicsColour, FollowsTheColourTable) {
  // In 0 to 7 the values 1, 2 and 4 add blue, green and red at full strength. Adding 8 gives the
  // same mix at 0xAA, so 12 is 0xAA0000FF; 8 itself is grey, not a second black.
  const std::uint32_t expected[16] = {
      kBlack,     kBlue,      kGreen,     kCyan,      kRed,       0xFF00FFFF,
      kYellow,    kWhite,     0x777777FF, 0x0000AAFF, 0x00AA00FF, 0x00AAAAFF,
      0xAA0000FF, 0xAA00AAFF, 0xAAAA00FF, 0xAAAAAAFF,
  };
  for (int colour = 0; colour < 16; ++colour)
    EXPECT_EQ(GraphicsColour(colour), expected[colour]) << colour;
}

TEST_F(RasteriseTest, EmptyScreenIsBlackEverywhere) {
  Show();
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(At(x, y), kBlack) << x << "," << y;
}

TEST_F(RasteriseTest, ShowsTheShownPageInItsColours) {
  screen.FillBox(10, 20, 19, 29, 12);  // drawing page 0, shown
  screen.FillBox(30, 20, 39, 29, 8);
  screen.SetMode(0, 1, 1, 0);
  screen.FillBox(50, 20, 59, 29, 7);  // drawing page 1, hidden
  Show();
  // Both corners given to FillBox belong to the box: (19, 29) is coloured and (20, 29) is not.
  EXPECT_EQ(At(10, 20), 0xAA0000FF);
  EXPECT_EQ(At(19, 29), 0xAA0000FF);
  EXPECT_EQ(At(20, 29), kBlack);
  EXPECT_EQ(At(35, 25), 0x777777FF);
  EXPECT_EQ(At(55, 25), kBlack) << "page 1 is not shown";
  screen.SetMode(0, 1, 1, 1);
  Show();
  EXPECT_EQ(At(55, 25), kWhite);
  EXPECT_EQ(At(15, 25), kBlack) << "page 0 is not shown";
}

TEST_F(RasteriseTest, HalfWidthCharacterSitsInTheTopOfItsCell) {
  Write(3, 5, 7, "A");
  Show();
  EXPECT_EQ(CellPicture(3, 5, kWhite, kBlack), GlyphPicture(HalfWidthGlyph('A'), 0));
  // Two blank pictures would also compare equal, so the glyph must have some ink.
  EXPECT_GT(Count(CellPicture(3, 5, kWhite, kBlack), '#'), 10);
  EXPECT_EQ(Count(CellPicture(3, 4, kWhite, kBlack), '.'), 160) << "the cell before is empty";
  EXPECT_EQ(Count(CellPicture(3, 6, kWhite, kBlack), '.'), 160) << "the cell after is empty";
}

TEST_F(RasteriseTest, BackslashByteShowsTheYenSign) {
  Write(1, 1, 7, "\\");
  Show();
  // Spelled out instead of read from the font, so a wrong glyph there fails too. The last four
  // rows are the blank ones below the glyph.
  const std::vector<std::string> yen = {
      "#.....#.", "#.....#.", ".#...#..", ".#...#..", ".#...#..", "..#.#...", "..#.#...",
      "#######.", "...#....", "#######.", "...#....", "...#....", "...#....", "...#....",
      "........", "........", "........", "........", "........", "........",
  };
  EXPECT_EQ(CellPicture(1, 1, kWhite, kBlack), yen);
}

TEST_F(RasteriseTest, FullWidthCharacterSplitsOverTwoCells) {
  // The code follows from the bytes: (0x8A - 0x81) * 2 + 0x21 is 0x33, plus 1 because the trail
  // byte is at least 0x9F, and 0xBF - 0x7E is 0x41.
  Write(2, 10, 6, "\x8a\xbf");  // 漢, JIS 0x3441
  Show();
  const FullGlyph& glyph = FullWidthGlyph(0x3441);
  EXPECT_EQ(CellPicture(2, 10, kYellow, kBlack), GlyphPicture(glyph, 8));
  EXPECT_EQ(CellPicture(2, 11, kYellow, kBlack), GlyphPicture(glyph, 0));
  EXPECT_GT(Count(CellPicture(2, 10, kYellow, kBlack), '#'), 10);
  EXPECT_GT(Count(CellPicture(2, 11, kYellow, kBlack), '#'), 10);
}

TEST_F(RasteriseTest, ParagraphMarkShowsInBothCells) {
  Write(5, 1, 7, "\x86\x55");
  Show();
  EXPECT_EQ(CellPicture(5, 1, kWhite, kBlack), GlyphPicture(FullWidthGlyph(0x2B36), 8));
  EXPECT_EQ(CellPicture(5, 2, kWhite, kBlack), GlyphPicture(FullWidthGlyph(0x2B36), 0));
  EXPECT_GT(Count(CellPicture(5, 1, kWhite, kBlack), '#'), 0);
  EXPECT_GT(Count(CellPicture(5, 2, kWhite, kBlack), '#'), 0);
}

TEST_F(RasteriseTest, InvalidShiftJisShowsABoxInsteadOfNothing) {
  Write(1, 1, 7, "\x81");      // a lead byte alone at the end
  Write(2, 1, 7, "\xfc\xfc");  // a lead byte and a trail byte that form no JIS X 0208 code
  Show();
  // The lone byte only has to show ink; the pair must show the box of code 0, split over two
  // cells.
  EXPECT_GT(Count(CellPicture(1, 1, kWhite, kBlack), '#'), 0);
  EXPECT_EQ(CellPicture(2, 1, kWhite, kBlack), GlyphPicture(FullWidthGlyph(0), 8));
  EXPECT_EQ(CellPicture(2, 2, kWhite, kBlack), GlyphPicture(FullWidthGlyph(0), 0));
}

TEST_F(RasteriseTest, TextStandsOverTheGraphics) {
  screen.FillBox(0, 0, 639, 399, 1);
  Write(4, 3, 6, "A");
  Show();
  // The glyph's pixels in the text colour; the rest of the cell, the four blank rows below the
  // glyph and the empty cells beside it show the graphics.
  EXPECT_EQ(CellPicture(4, 3, kYellow, kBlue), GlyphPicture(HalfWidthGlyph('A'), 0));
  EXPECT_EQ(Count(CellPicture(4, 4, kYellow, kBlue), '.'), 160);
}

TEST_F(RasteriseTest, TextColours) {
  struct Case {
    int colour;
    bool blinkVisible;
    std::uint32_t ink;    // the glyph's pixels
    std::uint32_t paper;  // the rest of the cell
  };
  // No case uses 4 as its text colour, so graphics showing through can't be mistaken for text.
  const std::uint32_t graphics = GraphicsColour(4);
  // A text colour is a sum: 0 to 7 for the colour, 8 for reverse, 16 for blink. 26 is 16 + 8 + 2:
  // black on green while blinking text is visible, and the bare graphics while it is hidden.
  const Case cases[] = {
      {7, true, kWhite, graphics},   {1, true, kBlue, graphics},
      {6, false, kYellow, graphics}, {8, true, kBlack, kBlack},  // black reverse: a black block
      {10, true, kBlack, kGreen},    {15, false, kBlack, kWhite},
      {18, true, kGreen, graphics},  {18, false, graphics, graphics},
      {26, true, kBlack, kGreen},    {26, false, graphics, graphics},
      {31, true, kBlack, kWhite},    {23, false, graphics, graphics},
  };
  for (const auto& c : cases) {
    screen.Clear();
    screen.FillBox(0, 0, 639, 399, 4);
    Write(7, 40, c.colour, "A");
    Show(c.blinkVisible);
    // With ink and paper alike the glyph can't be told apart, and CellPicture returns 20 full
    // rows.
    const std::vector<std::string> expected = c.ink == c.paper
                                                  ? std::vector<std::string>(20, "########")
                                                  : GlyphPicture(HalfWidthGlyph('A'), 0);
    EXPECT_EQ(CellPicture(7, 40, c.ink, c.paper), expected)
        << "colour " << c.colour << (c.blinkVisible ? ", blink shown" : ", blink hidden");
    EXPECT_EQ(At(0, 0), graphics) << "colour " << c.colour;
  }
}

TEST_F(RasteriseTest, ReverseSpaceFillsTheWholeCell) {
  // 12 is 8 + 4, reversed red. A space has no ink, so all 8 * 20 = 160 pixels, the four rows below
  // the glyph included, take the text colour.
  Write(19, 80, 12, " ");
  Show();
  EXPECT_EQ(Count(CellPicture(19, 80, kRed, kBlack), '#'), 160);
}

TEST_F(RasteriseTest, LeavesABufferOfTheWrongSizeAlone) {
  // Holds 100 elements where the picture needs 640 * 400 = 256000; each must keep its 7.
  std::vector<std::uint32_t> small(100, 7);
  Rasterise(screen, true, small);
  EXPECT_EQ(small, std::vector<std::uint32_t>(100, 7));
}

}  // namespace
}  // namespace screen
