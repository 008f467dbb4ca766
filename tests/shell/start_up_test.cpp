/*
 * Checks the two images made at start-up, the function key strip and the cursor bar, and then the
 * whole program's start and end. Both images must be left in the program's state while the
 * screen's two pages stay blank, so each test looks at the stored pixels and then at the pages.
 * RunProgram is stopped at the menu by an empty key queue, or ended with item 3.
 */
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "sjis/sjis.h"
#include "support/screen_text.h"
#include "support/test_program.h"

namespace {

using testing_support::TestProgram;

bool PageIsBlank(const screen::Screen& screen, int page) {
  for (int y = 0; y < screen::kHeight; ++y) {
    for (int x = 0; x < screen::kWidth; ++x) {
      if (screen.Pixel(page, x, y) != 0) return false;
    }
  }
  return true;
}

bool TextLayerIsBlank(const screen::Screen& screen) {
  for (int row = 1; row <= screen::kRows; ++row) {
    if (!testing_support::RowText(screen, row).empty()) return false;
  }
  return true;
}

void ExpectNormalScreen(const screen::Screen& screen) {
  EXPECT_EQ(screen.Mode(), 0);
  EXPECT_EQ(screen.ColourSwitch(), 1);
  EXPECT_EQ(screen.DrawingPage(), 0);
  EXPECT_EQ(screen.ShownPage(), 0);
}

// The strip's pixels, in its own coordinates: x 0 to 632 is screen x 7 to 639, y 0 to 21 is
// screen y 14 to 35.
struct Strip {
  // A reference, so the image must outlive the Strip.
  const screen::Image& image;
  // Pixels are stored row by row: x 1, y 21 in a strip 633 wide is index 21 * 633 + 1 = 13294.
  int At(int x, int y) const { return image.pixels[static_cast<std::size_t>(y) * image.width + x]; }
};

constexpr int kStripLeft = 7;
constexpr int kStripTop = 14;
// Where each label starts and how many columns it takes, in screen pixels.
struct Label {
  int x;
  int columns;
};
// Counting k from 0, box k spans x 64k + 7 to 64k + 55. Label 2, four columns from x 80, covers 80
// to 111 in the box from 71 to 119.
constexpr std::array<Label, 10> kLabels = {{{8, 6},
                                            {80, 4},
                                            {136, 5},
                                            {200, 5},
                                            {264, 5},
                                            {328, 6},
                                            {392, 6},
                                            {456, 6},
                                            {520, 6},
                                            {592, 4}}};

bool OnBoxOutline(int x, int y) {
  // Needed because division rounds towards zero: x 3 would otherwise count as part of the first
  // box and pass as outline on rows 14 and 35.
  if (x < 7) return false;
  // Rounds down to the left edge of the box at or before x. For x 130 that is 71, with the right
  // edge at 119, so 130 falls in the gap between boxes.
  const int left = (x - 7) / 64 * 64 + 7;
  const int right = left + 48;
  if (x > right) return false;
  return y == 14 || y == 35 || ((x == left || x == right) && y >= 14 && y <= 35);
}

TEST(MakeFunctionKeyStrip, KeepsTenBoxedLabelsDrawnOutOfSight) {
  TestProgram test;
  shell::MakeFunctionKeyStrip(test.program);
  const screen::Image& image = test.program.FunctionKeyStrip;
  // Both ends count: 639 - 7 + 1 = 633 across and 35 - 14 + 1 = 22 down.
  ASSERT_EQ(image.width, 633);
  ASSERT_EQ(image.height, 22);
  ASSERT_EQ(image.pixels.size(), 633u * 22u);
  const Strip strip{image};

  for (int k = 0; k < 10; ++k) {
    // The strip's own x, so the first box starts at 0 and the last covers 576 to 624.
    const int left = 64 * k + 7 - kStripLeft;
    for (int x = left; x <= left + 48; ++x) {
      EXPECT_EQ(strip.At(x, 0), 6) << "box " << k << " top at " << x;
      EXPECT_EQ(strip.At(x, 21), 6) << "box " << k << " bottom at " << x;
    }
    for (int y = 0; y < 22; ++y) {
      EXPECT_EQ(strip.At(left, y), 6) << "box " << k << " left at " << y;
      EXPECT_EQ(strip.At(left + 48, y), 6) << "box " << k << " right at " << y;
    }
  }

  // Every other lit pixel belongs to a label: inside its columns, on pixel rows 16 to 31.
  std::array<int, 10> litInFirstCell{};
  for (int y = 0; y < 22; ++y) {
    for (int x = 0; x < 633; ++x) {
      const int value = strip.At(x, y);
      const int screenX = x + kStripLeft;
      const int screenY = y + kStripTop;
      // Outline pixels were checked above. What is left must be label text, in the same colour 6.
      if (value == 0 || OnBoxOutline(screenX, screenY)) continue;
      EXPECT_EQ(value, 6) << screenX << "," << screenY;
      bool inLabel = false;
      for (int k = 0; k < 10; ++k) {
        const Label label = kLabels[k];
        if (screenX >= label.x && screenX < label.x + 8 * label.columns) inLabel = true;
        // Counts lit pixels in the label's first column, so that a missing label, or one that
        // starts a column late, fails below.
        if (screenX >= label.x && screenX < label.x + 8) ++litInFirstCell[k];
      }
      EXPECT_TRUE(inLabel && screenY >= 16 && screenY <= 31)
          << "stray pixel at " << screenX << "," << screenY;
    }
  }
  for (int k = 0; k < 10; ++k) EXPECT_GT(litInFirstCell[k], 0) << "label " << k + 1;

  EXPECT_TRUE(PageIsBlank(test.screen, 0)) << "drawn on the shown page";
  EXPECT_TRUE(PageIsBlank(test.screen, 1)) << "page 1 left uncleared";
  EXPECT_TRUE(TextLayerIsBlank(test.screen));
  ExpectNormalScreen(test.screen);
}

TEST(MakeCursorBar, KeepsABarOfTheColourDrawnOutOfSight) {
  // Two colours, each on a fresh program, show that the bar takes the colour it is given.
  for (const int colour : {2, 5}) {
    TestProgram test;
    shell::MakeCursorBar(test.program, colour);
    const screen::Image& bar = test.program.CursorBar;
    EXPECT_EQ(bar.width, 16);
    EXPECT_EQ(bar.height, 3);
    // 16 by 3 pixels make 48, all of them filled.
    EXPECT_EQ(bar.pixels, std::vector<std::uint8_t>(48, static_cast<std::uint8_t>(colour)));
    EXPECT_TRUE(PageIsBlank(test.screen, 0));
    EXPECT_TRUE(PageIsBlank(test.screen, 1));
  }
}

TEST(RunProgram, MakesTheImagesAndShowsTheMenuOnTheNormalScreen) {
  TestProgram test;
  test.program.FileName = "SAKU.TXT";  // whatever the command line held opens nothing
  test.program.document.LineCount = 9;
  // With no keys queued, the menu's first read throws and leaves its screen up for the checks
  // below.
  EXPECT_THROW(shell::RunProgram(test.program), platform::InputClosed);
  EXPECT_EQ(test.program.FunctionKeyStrip.width, 633);
  EXPECT_EQ(test.program.CursorBar.width, 16);
  EXPECT_EQ(test.program.FileName, "");
  EXPECT_EQ(test.program.document.LineCount, 0);
  ExpectNormalScreen(test.screen);
  EXPECT_FALSE(test.screen.TextCursorVisible());
  // Item 3's line on row 16 shows that the menu was drawn down to its last item.
  EXPECT_NE(sjis::ToUtf8(testing_support::RowText(test.screen, 16)).find("お　し　ま　い ････ 3"),
            std::string::npos);
  EXPECT_TRUE(PageIsBlank(test.screen, 1));
}

TEST(RunProgram, EndsWithAClearedScreenAndNothingWritten) {
  TestProgram test;
  test.keyboard.Push("3");
  // A read after the 3 would throw InputClosed and fail the test, so the program ends on that one
  // key.
  shell::RunProgram(test.program);
  EXPECT_EQ(test.keyboard.Remaining(), 0u);
  EXPECT_TRUE(TextLayerIsBlank(test.screen));
  EXPECT_TRUE(PageIsBlank(test.screen, 0));
  EXPECT_FALSE(test.screen.TextCursorVisible());
  EXPECT_EQ(test.disk.Writes(), 0);
}

}  // namespace
