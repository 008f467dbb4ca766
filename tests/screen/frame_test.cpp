/*
 * Tests that a frame updated step by step shows the same pixels as drawing the whole screen anew.
 * Random changes go to two screens, and after each update the frame is compared with Rasterise and
 * with a slow pixel-by-pixel reference, once for each supported cell kernel; the returned
 * rectangles must cover what changed. A table of single changes then pins down the exact
 * rectangles. The chosen kernel outlives a test, so the fixture sets it before each one and
 * selects the last supported kernel afterwards.
 */
#include "screen/frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "screen/cell_paint.h"
#include "screen/font.h"
#include "screen/rasterise.h"
#include "screen/screen.h"
#include "sjis/sjis.h"

namespace screen {

// GoogleTest finds this printer by argument-dependent lookup, which ignores using directives, so
// it has to stand outside the unnamed namespace below.
void PrintTo(const PixelRect& rect, std::ostream* out) {
  *out << rect.width << "x" << rect.height << " at " << rect.x << "," << rect.y;
}

namespace {

// The picture pixel by pixel from what a cell shows, as the rasteriser drew it before it had
// kernels: the oracle for both the kernels and the frame.
std::vector<std::uint32_t> ReferencePicture(const Screen& screen, bool blinkVisible) {
  std::vector<std::uint32_t> picture;
  picture.reserve(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t under = GraphicsColour(screen.Pixel(screen.ShownPage(), x, y));
      const TextCell& cell = screen.Cell(y / 20 + 1, x / 8 + 1);
      const bool hidden = (cell.colour & 16) != 0 && !blinkVisible;
      // A hidden blinking cell shows the graphics alone, even when it is reversed, so this test
      // comes before the reverse branch.
      if (cell.kind == TextCell::Kind::Empty || hidden) {
        picture.push_back(under);
        continue;
      }
      const int glyphRow = y % 20;
      // Stays 0 for glyph rows 16 to 19, which therefore show the graphics in normal text and the
      // text colour in reversed text.
      unsigned bits = 0;
      if (glyphRow < 16 && cell.kind == TextCell::Kind::Half) {
        bits = HalfWidthGlyph(cell.bytes[0])[glyphRow];
      } else if (glyphRow < 16) {
        const unsigned full = FullWidthGlyph(sjis::JisCode(cell.bytes[0], cell.bytes[1]))[glyphRow];
        bits = cell.kind == TextCell::Kind::FullLeft ? full >> 8 : full & 0xFF;
      }
      const bool inked = (bits >> (7 - x % 8) & 1) != 0;
      const std::uint32_t colour = GraphicsColour(cell.colour & 7);
      // The 8 in a colour reverses the cell: 26 is 16 + 8 + 2, a blinking green cell with its
      // glyph in black.
      if (cell.colour & 8) {
        picture.push_back(inked ? GraphicsColour(0) : colour);
      } else {
        picture.push_back(inked ? colour : under);
      }
    }
  }
  return picture;
}

// Text of every kind a screen meets: ASCII, half-width kana, full-width characters valid and
// not, lone lead bytes and control bytes.
std::string RandomText(std::mt19937& random) {
  std::string text;
  // The length counts pieces, not bytes, since a pair adds two. Pieces follow one another freely,
  // so a lone lead byte may join with the first byte of the next piece.
  const int length = std::uniform_int_distribution(0, 30)(random);
  for (int i = 0; i < length; ++i) {
    switch (random() % 6) {
      case 0:
        text += static_cast<char>(0x20 + random() % 0x5F);
        break;
      case 1:
        text += static_cast<char>(0xA1 + random() % 0x3F);
        break;
      case 2:
      case 3: {
        // Leads run over 0x81 to 0x9F and 0xE0 to 0xFC, trails over 0x40 to 0xFC. That span
        // includes 0x7F, which is no Shift JIS trail byte, so invalid pairs come up too.
        const int lead = random() % 2 ? 0x81 + random() % 0x1F : 0xE0 + random() % 0x1D;
        text += static_cast<char>(lead);
        text += static_cast<char>(0x40 + random() % 0xBD);
        break;
      }
      case 4:
        text += static_cast<char>(0x88 + random() % 8);
        break;
      default:
        text += static_cast<char>(random() % 0x20);
    }
  }
  return text;
}

// Makes one random change to the screen. Lines and boxes reach up to 40 pixels past the edges,
// which exercises clipping, and their two ends are chosen independently, so either may be the
// smaller.
void RandomChange(Screen& screen, std::mt19937& random) {
  const auto any = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  switch (any(0, 10)) {
    case 0:
    case 1:
      screen.Locate(any(1, 25), any(1, 80));
      [[fallthrough]];
    case 2:
      screen.SetColour(any(0, 31));
      screen.Print(RandomText(random), any(0, 3) == 0);
      break;
    case 3:  // lines at the foot of the scrolling area scroll it
      screen.Locate(19, any(1, 80));
      screen.Print(RandomText(random), true);
      break;
    case 4:
      screen.DrawLine(any(-40, 680), any(-40, 440), any(-40, 680), any(-40, 440), any(0, 15));
      break;
    case 5:
      screen.FillBox(any(-40, 680), any(-40, 440), any(-40, 680), any(-40, 440), any(0, 15));
      break;
    case 6:
      screen.DrawBox(any(-40, 680), any(-40, 440), any(-40, 680), any(-40, 440), any(0, 15));
      break;
    case 7: {
      const Image image = screen.Keep(any(0, 639), any(0, 399), any(0, 639), any(0, 399));
      screen.PutXor(any(-100, 640), any(-100, 400), image);
      break;
    }
    case 8:
      // The last two arguments are the page drawn on and the page shown, so later drawing may go
      // to a page that is not visible.
      screen.SetMode(any(0, 2) == 0 ? 87 : 0, 1, any(0, 1), any(0, 1));
      break;
    case 9:
      if (any(0, 4) == 0) screen.Clear();
      break;
    default:
      screen.SetColour(any(0, 31));
      screen.PrintNumber(any(-99999, 99999) / 7.0, false);
  }
}

// Every pixel that differs between two frames lies in one of the rectangles.
void ExpectCovered(const std::vector<std::uint32_t>& before, std::span<const std::uint32_t> after,
                   std::span<const PixelRect> rects) {
  std::vector<bool> covered(before.size());
  for (const PixelRect& rect : rects) {
    // Checked before the loops, as a rectangle off the picture would index outside covered. A
    // failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    ASSERT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                rect.x + rect.width <= kWidth && rect.y + rect.height <= kHeight);
    for (int y = rect.y; y < rect.y + rect.height; ++y)
      for (int x = rect.x; x < rect.x + rect.width; ++x) covered[y * kWidth + x] = true;
  }
  std::size_t uncovered = 0;
  // Counts pixels that changed outside the rectangles. Rectangles larger than the change pass
  // here; RepaintsOnlyWhatChanged checks their size.
  for (std::size_t i = 0; i < before.size(); ++i) uncovered += before[i] != after[i] && !covered[i];
  EXPECT_EQ(uncovered, 0u);
}

class EveryKernel : public ::testing::TestWithParam<CellKernel> {
 protected:
  void SetUp() override { ChooseCellKernel(GetParam()); }
  void TearDown() override { ChooseCellKernel(SupportedCellKernels().back()); }
};

// Random changes to two screens, a frame updated now from one, now from the other: after every
// update its pixels are those of a full rasterise and of the reference, and its rectangles hold
// every pixel that changed.
TEST_P(EveryKernel, FrameAlwaysShowsWhatAFullRasteriseShows) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // With two screens the frame must also cope with being given another screen than last time,
    // not only with changes inside one.
    Screen screens[2];
    Frame frame;
    std::vector<std::uint32_t> full(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<std::uint32_t> before(frame.Pixels().begin(), frame.Pixels().end());
    for (int update = 0; update < 60; ++update) {
      const int changes = std::uniform_int_distribution(0, 4)(random);
      for (int i = 0; i < changes; ++i) RandomChange(screens[random() % 8 == 0], random);
      const Screen& shown = screens[random() % 16 == 0];
      const bool blinkVisible = random() % 2 == 0;
      const auto rects = frame.Update(shown, blinkVisible);
      Rasterise(shown, blinkVisible, full);
      const std::vector<std::uint32_t> pixels(frame.Pixels().begin(), frame.Pixels().end());
      ASSERT_EQ(pixels, full) << "update " << update;
      // The reference uses no kernel, so it catches a mistake that the frame and Rasterise share.
      ASSERT_EQ(pixels, ReferencePicture(shown, blinkVisible)) << "update " << update;
      ExpectCovered(before, pixels, rects);
      before = pixels;
    }
  }
}

// The kernel's name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kernels, EveryKernel, ::testing::ValuesIn(SupportedCellKernels()),
                         [](const auto& info) { return CellKernelName(info.param); });

// What the frame repaints after a change, on a screen with text, a box and blinking text.
TEST(FrameUpdate, RepaintsOnlyWhatChanged) {
  struct Case {
    const char* name;
    void (*change)(Screen&);
    bool blinkVisible;
    std::vector<PixelRect> repainted;
  };
  // Rectangles are made of whole 8x20 cells: the box from (20, 30) to (27, 41) touches columns 3
  // and 4 and rows 2 and 3, so {16, 20, 16, 40} is repainted. Showing another page repaints the
  // whole picture.
  const Case cases[] = {
      {"nothing", [](Screen&) {}, true, {}},
      {"the same text again",
       [](Screen& s) {
         s.Locate(2, 1);
         s.Print("abc", false);
       },
       true,
       {}},
      {"the same full-width text again",
       [](Screen& s) {
         s.Locate(20, 41);
         s.SetColour(16 + 7);
         s.Print("\x82\xa0", false);
       },
       true,
       {}},
      {"a cell written over and back",
       [](Screen& s) {
         // Row 2 ends as it began, so just the cell at x = 79 * 8 = 632 is repainted: what counts
         // is the content at the update, not the writes in between.
         s.Locate(1, 80);
         s.Print("xy", false);  // y wraps onto the a of row 2
         s.Locate(2, 1);
         s.Print("a", false);
       },
       true,
       {{632, 0, 8, 20}}},
      {"one character",
       [](Screen& s) {
         s.Locate(2, 2);
         s.Print("x", false);
       },
       true,
       {{8, 20, 8, 20}}},
      {"a full-width character",
       [](Screen& s) {
         s.Locate(3, 79);
         s.Print("\x88\x9f", false);
       },
       true,
       {{624, 40, 16, 20}}},
      {"a box over two rows",
       [](Screen& s) { s.FillBox(20, 30, 27, 41, 4); },
       true,
       {{16, 20, 16, 40}}},
      {"the same box again", [](Screen& s) { s.FillBox(0, 0, 639, 19, 2); }, true, {}},
      {"the cursor bar",
       [](Screen& s) {
         // The bar covers y 18 to 20 and crosses the cell edge at y = 20, so both cells it touches
         // are repainted in full.
         s.PutXor(16, 18, Image{8, 3, std::vector<std::uint8_t>(24, 2)});
       },
       true,
       {{16, 0, 8, 40}}},
      {"the blink turning", [](Screen&) {}, false, {{320, 380, 16, 20}}},
      {"a page not shown (the mode empties the text)",
       [](Screen& s) {
         // The box lands on page 1 while page 0 stays shown, so only the emptied text cells are
         // repainted: three for abc and two for the blinking character.
         s.SetMode(0, 1, 1, 0);
         s.FillBox(0, 0, 99, 99, 5);
       },
       true,
       {{0, 20, 24, 20}, {320, 380, 16, 20}}},
      {"the shown page", [](Screen& s) { s.SetMode(0, 1, 0, 1); }, true, {{0, 0, 640, 400}}},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.FillBox(0, 0, 639, 19, 2);
    screen.Locate(2, 1);
    screen.Print("abc", false);
    screen.Locate(20, 41);
    screen.SetColour(16 + 7);
    screen.Print("\x82\xa0", false);
    // Without this the cases would write in the blinking colour 23, and "the same text again"
    // would no longer be the same.
    screen.SetColour(7);
    Frame frame;
    // Brings the new frame level with the screen, so that the next update reports the case's
    // change alone.
    frame.Update(screen, true);
    c.change(screen);
    const auto rects = frame.Update(screen, c.blinkVisible);
    EXPECT_EQ(std::vector<PixelRect>(rects.begin(), rects.end()), c.repainted) << c.name;
  }
}

}  // namespace
}  // namespace screen
