#include "frontends/window/window_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "screen/rasterise.h"

namespace platform {
namespace {

TEST(FitScreen, AsLargeAsItFitsOrByAWholeScaleCentred) {
  struct Case {
    int width;
    int height;
    Scaling scaling;
    Viewport viewport;
  };
  const Case cases[] = {
      {1280, 800, Scaling::kWhole, {0, 0, 1280, 800}},       // scale 2
      {640, 400, Scaling::kWhole, {0, 0, 640, 400}},         // scale 1
      {1919, 1200, Scaling::kWhole, {319, 200, 1280, 800}},  // 2.99 times: still 2
      {1920, 1080, Scaling::kWhole, {320, 140, 1280, 800}},  // a wide screen: bars above and below
      {2000, 1200, Scaling::kWhole, {40, 0, 1920, 1200}},    // scale 3, bars at the sides
      {700, 900, Scaling::kWhole, {30, 250, 640, 400}},
      {1919, 1200, Scaling::kSharp, {0, 0, 1919, 1199}},  // as large as it fits
      {1366, 768, Scaling::kSharp, {69, 0, 1228, 768}},   // a Chromebook: bars at the sides
      {1920, 1080, Scaling::kSharp, {96, 0, 1728, 1080}},
      {1280, 800, Scaling::kSharp, {0, 0, 1280, 800}},  // a whole scale all the same
      {320, 400, Scaling::kWhole, {0, 100, 320, 200}},  // too small: shrinks, keeping its shape
      {640, 100, Scaling::kSharp, {240, 0, 160, 100}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitScreen(c.width, c.height, c.scaling), c.viewport)
        << c.width << "x" << c.height << (c.scaling == Scaling::kWhole ? " whole" : " sharp");
  }
}

TEST(StartingWindow, TheUsableAreaOrTheAskedScaleMadeToFitNeverBelowTheScreen) {
  struct Case {
    std::optional<int> asked;
    Scaling scaling;
    int width, height;
    int windowWidth, windowHeight;
  };
  const Case cases[] = {
      {std::nullopt, Scaling::kSharp, 1366, 740, 1184, 740},  // a Chromebook under its shelf
      {std::nullopt, Scaling::kSharp, 1024, 600, 960, 600},   // a small laptop
      {std::nullopt, Scaling::kSharp, 800, 600, 800, 500},
      {3, Scaling::kSharp, 1366, 740, 1184, 740},  // asked 3: as much of it as fits
      {2, Scaling::kSharp, 1920, 1040, 1280, 800},
      {1, Scaling::kSharp, 1920, 1040, 640, 400},
      {std::nullopt, Scaling::kWhole, 1366, 740, 640, 400},  // whole scales: 2 does not fit
      {std::nullopt, Scaling::kWhole, 3840, 2100, 3200, 2000},
      {3, Scaling::kWhole, 1600, 1000, 1280, 800},
      {std::nullopt, Scaling::kSharp, 600, 300, 640, 400},  // smaller than the screen: still 1
  };
  for (const Case& c : cases) {
    const Viewport window = StartingWindow(c.asked, c.scaling, c.width, c.height);
    EXPECT_EQ(std::pair(window.width, window.height), std::pair(c.windowWidth, c.windowHeight))
        << c.asked.value_or(0) << " on " << c.width << "x" << c.height;
  }
}

TEST(ParseScaling, SharpOrWhole) {
  EXPECT_EQ(ParseScaling("sharp"), Scaling::kSharp);
  EXPECT_EQ(ParseScaling("whole"), Scaling::kWhole);
  for (const std::string_view bad : {"", "Whole", "2", "smooth"}) EXPECT_FALSE(ParseScaling(bad));
}

TEST(ParseWindowScale, WholeNumbersOneToEight) {
  EXPECT_EQ(ParseWindowScale("1"), 1);
  EXPECT_EQ(ParseWindowScale("3"), 3);
  EXPECT_EQ(ParseWindowScale("8"), 8);
  for (const std::string_view bad : {"", "0", "9", "12", "2.5", "x", " 2"}) {
    EXPECT_FALSE(ParseWindowScale(bad)) << bad;
  }
}

TEST(BlinkVisible, AboutOneAndAHalfBlinksASecond) {
  int changes = 0;
  for (std::uint64_t ms = 1; ms < 4000; ++ms) {
    if (BlinkVisible(ms) != BlinkVisible(ms - 1)) ++changes;
  }
  EXPECT_EQ(changes, 12);  // six blinks in four seconds: on and off once each
  EXPECT_TRUE(BlinkVisible(0));
  EXPECT_FALSE(BlinkVisible(400));
}

TEST(MillisecondsToBlinkChange, ReachesTheNextChangeExactly) {
  for (std::uint64_t ms = 0; ms < 2000; ms += 7) {
    const int wait = MillisecondsToBlinkChange(ms);
    ASSERT_GE(wait, 1);
    EXPECT_EQ(BlinkVisible(ms + wait - 1), BlinkVisible(ms)) << ms;
    EXPECT_NE(BlinkVisible(ms + wait), BlinkVisible(ms)) << ms;
  }
}

TEST(ScaleRect, EachPixelBecomesASquareAtTheOriginWithoutAlpha) {
  std::vector<std::uint32_t> frame(640 * 400, 0x11223344);
  frame[1 * 640 + 2] = 0xAABBCCFF;
  frame[0 * 640 + 6] = 0x556677FF;
  // Pixels (1..6, 0..1), six wide to pass four at a time and then one by one, at (1, 1).
  const PixelRect rect{1, 0, 6, 2};
  for (const int scale : {1, 2, 3}) {
    const int width = 2 + 8 * scale;
    const int height = 2 + 2 * scale;
    std::vector<std::uint32_t> out(width * height, 0xDEAD);
    ScaleRect(frame, rect, scale, out.data(), width * 4, 1, 1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int fx = x - 1 < 0 ? -1 : (x - 1) / scale;
        const int fy = y - 1 < 0 ? -1 : (y - 1) / scale;
        const bool inside = fx >= rect.x && fx < rect.x + rect.width && fy >= 0 && fy < rect.height;
        const std::uint32_t expected = inside ? frame[fy * 640 + fx] >> 8 : 0xDEAD;
        EXPECT_EQ(out[y * width + x], expected) << "scale " << scale << " at " << x << "," << y;
      }
    }
  }
}

TEST(ShowsBlinkingText, OnlyForACharacterInABlinkingColour) {
  screen::Screen screen;
  EXPECT_FALSE(ShowsBlinkingText(screen));
  screen.SetColour(15);
  screen.Print("a", false);
  EXPECT_FALSE(ShowsBlinkingText(screen));
  screen.SetColour(18);
  screen.Print("b", false);
  EXPECT_TRUE(ShowsBlinkingText(screen));
}

TEST(DrawPreedit, DrawsAtTheCellAndWrapsWithoutTouchingTheRest) {
  std::vector<std::uint32_t> frame(640 * 400, screen::GraphicsColour(1));
  DrawPreedit({"\xe4\xbd\x9c"
               "a"},
              2, 79, 80, frame);  // 作 at 79-80, then a at row 3 column 1
  const auto at = [&](int x, int y) { return frame[y * 640 + x]; };
  const std::uint32_t blue = screen::GraphicsColour(1);
  const std::uint32_t white = screen::GraphicsColour(7);
  const std::uint32_t black = screen::GraphicsColour(0);
  EXPECT_EQ(at(623, 20), blue);        // column 78 untouched
  EXPECT_EQ(at(639, 20 + 17), black);  // the underline
  EXPECT_EQ(at(0, 40 + 17), black);
  EXPECT_EQ(at(8, 40), blue);  // after the a
  EXPECT_EQ(at(0, 59), white);
  int inked = 0;
  for (int y = 20; y < 36; ++y) {
    for (int x = 624; x < 640; ++x) inked += at(x, y) == black;
  }
  EXPECT_GT(inked, 10);  // the glyph of 作 shows
}

TEST(DrawPreedit, StopsAtTheBottomOfTheScreen) {
  std::vector<std::uint32_t> frame(640 * 400, 0);
  DrawPreedit({"ab"}, 20, 80, 80, frame);  // b would go to row 21
  EXPECT_NE(frame[399 * 640 + 639], 0u);
  EXPECT_EQ(frame[380 * 640 + 8], 0u);
}

// The text wraps at the editor's line width, a full-width character that would cross it going
// to the next row whole; the segment being converted shows white on black.
TEST(DrawPreedit, WrapsAtTheLineWidthAndReversesTheSegmentBeingConverted) {
  std::vector<std::uint32_t> frame(640 * 400, screen::GraphicsColour(1));
  const std::string neko = "\xe7\x8c\xab";  // 猫
  // a at 75, 猫 cannot take 76-77 past the width 76: row 3 columns 1-2, then b at 3.
  DrawPreedit({"a" + neko + "b", 1, 1}, 2, 75, 76, frame);
  const auto cellPaper = [&](int row, int column) {
    return frame[((row - 1) * 20 + 18) * 640 + (column - 1) * 8 + 7];
  };
  const std::uint32_t blue = screen::GraphicsColour(1);
  const std::uint32_t white = screen::GraphicsColour(7);
  const std::uint32_t black = screen::GraphicsColour(0);
  EXPECT_EQ(cellPaper(2, 75), white);
  EXPECT_EQ(cellPaper(2, 76), blue);  // left empty, as the text leaves it
  EXPECT_EQ(cellPaper(3, 1), black);  // 猫, being converted
  EXPECT_EQ(cellPaper(3, 2), black);
  EXPECT_EQ(cellPaper(3, 3), white);  // b
  EXPECT_EQ(cellPaper(3, 4), blue);
}

// The text after the cursor moves along behind the preedit, as it will when the word is
// committed; what would pass the line's end is left out meanwhile.
TEST(DrawPreeditInTheLine, MovesTheRestOfTheLineAlongBehindIt) {
  screen::Screen screen;
  screen.Locate(2, 1);
  screen.Print("abcdef", false);
  screen.Locate(3, 1);
  screen.Print("next", false);
  std::vector<std::uint32_t> frame(640 * 400);
  screen::Rasterise(screen, true, frame);
  // The 8x20 pixels of a cell, row by row.
  const auto cell = [](const std::vector<std::uint32_t>& rgba, int row, int column) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 20; ++y) {
      const auto start = rgba.begin() + ((row - 1) * 20 + y) * 640 + (column - 1) * 8;
      pixels.insert(pixels.end(), start, start + 8);
    }
    return pixels;
  };
  struct Case {
    const char* what;
    int lastColumn;
    int shownTo;  // the last column the moved text reaches
  };
  for (const Case& c : {Case{"room for all of it", 76, 8}, Case{"its end left out", 6, 6}}) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint32_t> rgba = frame;
    const PixelRect rows = DrawPreeditInTheLine({"XY"}, 2, 3, c.lastColumn, frame, rgba);
    EXPECT_EQ(rows, (PixelRect{0, 20, 640, 20}));
    std::vector<std::uint32_t> preedit = frame;
    DrawPreedit({"XY"}, 2, 3, c.lastColumn, preedit);
    for (int column = 1; column <= 4; ++column) {
      EXPECT_EQ(cell(rgba, 2, column), cell(preedit, 2, column)) << column;
    }
    for (int column = 5; column <= c.shownTo; ++column) {
      EXPECT_EQ(cell(rgba, 2, column), cell(frame, 2, column - 2)) << column;  // c, d, ...
    }
    for (int column = c.shownTo + 1; column <= 80; ++column) {
      EXPECT_EQ(cell(rgba, 2, column), cell(frame, 2, column)) << column;  // past the line
    }
    EXPECT_EQ(cell(rgba, 3, 1), cell(frame, 3, 1));  // the next line untouched
  }
}

}  // namespace
}  // namespace platform
