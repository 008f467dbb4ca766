/*
 * Takes one WindowPicture through a chain of updates and compares it after each with a frame drawn
 * afresh by Rasterise and DrawPreeditInTheLine. Screen and picture carry over from step to step,
 * so a step's expected rectangles depend on the steps before it. Those rectangles are checked both
 * against the exact list and against the pixels that really differ from the previous picture.
 */
#include "frontends/window/window_picture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "screen/rasterise.h"

namespace platform {
namespace {

struct Step {
  const char* name;
  void (*change)(screen::Screen&);
  bool blinkVisible;
  Preedit preedit;
  PreeditPlace place;
  std::vector<PixelRect> changed;  // as returned
};

void Nothing(screen::Screen&) {}

// Row 2, column 5 is the cell at pixel (32, 20), 8 wide and 20 high. Typing the same x there again
// changes nothing, which the commit step relies on.
void TypeAtRowTwo(screen::Screen& screen) {
  screen.Locate(2, 5);
  screen.Print("x", false);
}

void TypeAtRowTen(screen::Screen& screen) {
  screen.Locate(10, 1);
  screen.Print("y", false);
}

// The picture is the screen rasterised with the preedit over it after every update, and what it
// returns covers every pixel that changed, exactly where the screen or the preedit changed.
TEST(WindowPicture, ShowsTheFrameWithThePreeditAndTellsWhatChanged) {
  const Preedit typing{"\xe3\x81\x8b", 0, 0};  // か
  const Preedit longer{"\xe3\x81\x8b\xe3\x81\x8b\xe3\x81\x8b", 0, 3};
  const PixelRect rowTwo{0, 20, 640, 20};
  const PixelRect rowThree{0, 40, 640, 20};
  const PixelRect rowsTwoAndThree{0, 20, 640, 40};
  // The screen's own changes come first, then the rows the preedit leaves and those it takes,
  // given once if they are the same. Any change of the screen brings the preedit's rows too, even
  // typing in row ten. With last column 4, three か from column 3 need six cells, so they run on
  // into row three.
  const Step steps[] = {
      {"the first", Nothing, true, {}, {}, {{0, 0, 640, 400}}},
      {"nothing", Nothing, true, {}, {}, {}},
      {"a preedit", Nothing, true, typing, {2, 3, 80}, {rowTwo}},
      {"the same again", Nothing, true, typing, {2, 3, 80}, {}},
      {"text under it", TypeAtRowTwo, true, typing, {2, 3, 80}, {{32, 20, 8, 20}, rowTwo}},
      {"text elsewhere", TypeAtRowTen, true, typing, {2, 3, 80}, {{0, 180, 8, 20}, rowTwo}},
      {"it wraps", Nothing, true, longer, {2, 3, 4}, {rowTwo, rowsTwoAndThree}},
      {"it moves", Nothing, true, longer, {3, 1, 80}, {rowsTwoAndThree, rowThree}},
      {"the blink turns", Nothing, false, longer, {3, 1, 80}, {{320, 380, 16, 20}, rowThree}},
      {"it is committed", TypeAtRowTwo, false, {}, {3, 1, 80}, {rowThree}},
      {"a move without one", Nothing, false, {}, {5, 1, 80}, {}},
  };
  screen::Screen screen;
  screen.FillBox(0, 0, 639, 399, 1);
  screen.Locate(20, 41);
  // A blinking colour, so that turning the blink changes just this character: row 20, column 41,
  // two cells wide, is the rectangle {320, 380, 16, 20}.
  screen.SetColour(16 + 7);
  screen.Print("\x82\xa0", false);
  screen.SetColour(7);
  WindowPicture picture;
  std::vector<std::uint32_t> before(screen::kWidth * screen::kHeight);
  std::vector<std::uint32_t> expected(before.size());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(screen);
    const auto changed = picture.Update(screen, step.blinkVisible, step.preedit, step.place);
    EXPECT_EQ(std::vector<PixelRect>(changed.begin(), changed.end()), step.changed);
    screen::Rasterise(screen, step.blinkVisible, expected);
    if (!step.preedit.utf8.empty()) {
      // A copy, because the call reads the plain frame while it writes the moved text and the
      // preedit into expected.
      const std::vector<std::uint32_t> frame = expected;
      DrawPreeditInTheLine(step.preedit, step.place.row, step.place.column, step.place.lastColumn,
                           frame, expected);
    }
    const std::vector<std::uint32_t> pixels(picture.Pixels().begin(), picture.Pixels().end());
    ASSERT_EQ(pixels, expected);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i] == before[i]) continue;
      const int x = static_cast<int>(i) % screen::kWidth;
      const int y = static_cast<int>(i) / screen::kWidth;
      bool covered = false;
      for (const PixelRect& r : changed) {
        covered |= x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
      }
      ASSERT_TRUE(covered) << "pixel " << x << "," << y;
    }
    before = pixels;
  }
}

}  // namespace
}  // namespace platform
