/*
 * Exercises Screen by calling it and reading the result back: text cells, cursor, the two graphics
 * pages, kept images and the change counters. A typical test places the cursor or sets a mode,
 * prints or draws, then compares rows through RowText, single cells through Cell, or pixel counts
 * through CountPixels. Rows and columns count from 1, pixels from 0. Each test builds its own
 * Screen, so nothing carries over between tests, but inside a test the order of calls matters
 * because cursor, colour and drawing page stay set.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

#include "screen/font.h"
#include "sjis/sjis.h"
#include "support/screen_text.h"

namespace screen {
namespace {

using testing_support::RowText;
using Kind = TextCell::Kind;

const std::string kA = "\x82\xa0";  // "あ"
const std::string kI = "\x82\xa2";  // "い"

// Scans the whole plane, so an exact count also catches stray pixels of that colour elsewhere.
// Counting colour 0 against kWidth * kHeight shows that a page is blank.
int CountPixels(const Screen& screen, int page, int colour) {
  int count = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) count += screen.Pixel(page, x, y) == colour;
  }
  return count;
}

TEST(ScreenPrint, WritesAtTheCursorInTheCurrentColourAndMovesTheCursor) {
  Screen screen;
  screen.Locate(3, 10);
  screen.SetColour(4);
  screen.Print("ab" + kA, false);
  // RowText leaves out blanks at the end of a row, so only the nine columns before column 10 show
  // up as spaces.
  EXPECT_EQ(RowText(screen, 3), std::string(9, ' ') + "ab" + kA);
  EXPECT_EQ(screen.Cell(3, 10).colour, 4);
  // The two letters take columns 10 and 11, so the full-width character has its halves in 12 and
  // 13 and the cursor ends at 14.
  EXPECT_EQ(screen.Cell(3, 12).kind, Kind::FullLeft);
  EXPECT_EQ(screen.Cell(3, 13).kind, Kind::FullRight);
  EXPECT_EQ(screen.Cell(3, 13).colour, 4);
  EXPECT_EQ(screen.Row(), 3);
  EXPECT_EQ(screen.Column(), 14);
  screen.Print("c", true);
  EXPECT_EQ(screen.Row(), 4);
  EXPECT_EQ(screen.Column(), 1);
}

struct WrapCase {
  const char* name;
  int column;
  std::string text;
  std::string row1;  // from column 1
  std::string row2;
  int cursorRow;
  int cursorColumn;
};

// GoogleTest finds this overload through the namespace of its argument and shows the case name in
// failure messages instead of a dump of the struct's bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class ScreenWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(ScreenWrap, ContinuesAtColumnOneOfTheNextRow) {
  const WrapCase& c = GetParam();
  Screen screen;
  screen.Locate(1, c.column);
  screen.Print(c.text, false);
  EXPECT_EQ(RowText(screen, 1), c.row1);
  EXPECT_EQ(RowText(screen, 2), c.row2);
  EXPECT_EQ(screen.Row(), c.cursorRow);
  EXPECT_EQ(screen.Column(), c.cursorColumn);
}

// From column 78, "abcde" puts three letters in 78 to 80 and two on row 2, which leaves the cursor
// at column 3. Filling column 80 moves the cursor on at once, without waiting for another
// character. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenWrap,
    testing::Values(
        WrapCase{"HalfWidthPastColumn80", 78, "abcde", std::string(77, ' ') + "abc", "de", 2, 3},
        WrapCase{"FillingColumn80MovesTheCursorOn", 79, "ab", std::string(78, ' ') + "ab", "", 2,
                 1},
        WrapCase{"FullWidthEndingInColumn80", 79, kA, std::string(78, ' ') + kA, "", 2, 1},
        // Never split: column 80 is left blank and the character starts the next row.
        WrapCase{"FullWidthStartingInColumn80", 80, kA + "x", "", kA + "x", 2, 4},
        WrapCase{"FullWidthAfterHalfWidthInColumn79", 79, "z" + kA, std::string(78, ' ') + "z", kA,
                 2, 3}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Looks at the kinds of the cells themselves, which the row texts compared in ScreenWrap do not
// show.
TEST(ScreenPrint, FullWidthCharacterNeverSplitsOverTwoRows) {
  Screen screen;
  screen.Locate(1, 80);
  screen.Print(kA, false);
  EXPECT_NE(screen.Cell(1, 80).kind, Kind::FullLeft);
  EXPECT_EQ(screen.Cell(2, 1).kind, Kind::FullLeft);
  EXPECT_EQ(screen.Cell(2, 2).kind, Kind::FullRight);
}

TEST(ScreenPrint, OverwritingHalfOfAFullWidthCharacterEmptiesTheOtherHalf) {
  struct Case {
    int column;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {1, "x", "x " + kI},      // the left half: the right half goes
      {2, "x", " x" + kI},      // the right half: the left half goes
      {2, kA, " " + kA + " "},  // straddling two characters: both outer halves
      {3, "yz", kA + "yz"},     // exactly over the second character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    Screen screen;
    // Fills columns 1 to 4, two for each character. A full-width character printed at column 2
    // therefore covers one right half and one left half, and leaves columns 1 and 4 without
    // partners.
    screen.Print(kA + kI, false);
    screen.Locate(1, c.column);
    screen.Print(c.text, false);
    std::string expected = c.expected;
    // The cases spell out every blank, but RowText drops those at the end, so they are trimmed
    // here too. Only the third case ends in one.
    expected.erase(expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(RowText(screen, 1), expected);
    // Checks the pairing in both directions, so a half left without its partner fails even when
    // the row text looks right.
    for (int column = 1; column <= 5; ++column) {
      const Kind kind = screen.Cell(1, column).kind;
      if (kind == Kind::FullLeft) {
        EXPECT_EQ(screen.Cell(1, column + 1).kind, Kind::FullRight);
      }
      if (kind == Kind::FullRight) {
        EXPECT_EQ(screen.Cell(1, column - 1).kind, Kind::FullLeft);
      }
    }
  }
}

// A text printed at once leaves the same cells, marks and cursor as its characters printed one
// by one, over rows of mixed half- and full-width characters and wherever it starts or wraps.
TEST(ScreenPrint, TextAtOnceWritesWhatItsCharactersOneByOneWrite) {
  const std::string pieces[] = {"a", kA, kI, "\xb1", " "};
  // The fixed seed gives the same texts on every run, so the round number in a failure is enough
  // to find the case again.
  std::mt19937 random(7);
  const auto text = [&](int length) {
    std::string made;
    for (int i = 0; i < length; ++i) made += pieces[random() % std::size(pieces)];
    return made;
  };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Screen screens[2];
    const int row = 1 + static_cast<int>(random() % 20);
    // Sixty pieces take between 60 and 120 columns, so this text can itself wrap to the next row.
    const std::string under = text(60);
    const int column = 1 + static_cast<int>(random() % 80);
    const std::string over = text(static_cast<int>(random() % 50));
    // Both screens go through the same calls and so start equal. The two colours tell cells left
    // over from the first text apart from cells written by the second.
    for (Screen& screen : screens) {
      screen.SetColour(3);
      screen.Locate(row, 1);
      screen.Print(under, false);
      screen.SetColour(5);
      screen.Locate(row, column);
    }
    // The screen printed to one character at a time goes through more calls and ends at a higher
    // revision, so the marks themselves may differ. What must agree is whether each cell's mark
    // has passed its own screen's value from before the printing.
    const std::uint64_t before[2] = {screens[0].Revision(), screens[1].Revision()};
    screens[0].Print(over, false);
    // Steps by whole characters, so both bytes of a full-width character go into the same Print
    // call.
    for (std::size_t i = 0; i < over.size(); i = sjis::NextChar(over, i))
      screens[1].Print(sjis::CharAt(over, i), false);
    for (int at = 0; at < kColumns * kRows; ++at) {
      ASSERT_TRUE(SameCell(screens[0].Cells()[at], screens[1].Cells()[at])) << "cell " << at;
      ASSERT_EQ(screens[0].TextChanges()[at] > before[0], screens[1].TextChanges()[at] > before[1])
          << "cell " << at;
    }
    EXPECT_EQ(screens[0].Row(), screens[1].Row());
    EXPECT_EQ(screens[0].Column(), screens[1].Column());
  }
}

TEST(ScreenPrint, InvalidShiftJisIsShownWithoutReadingPastTheText) {
  const std::string bytes = "a\x82\xa0";
  Screen screen;
  // The view ends after the lead byte: the trail byte behind it must not be taken.
  screen.Print(std::string_view(bytes.data(), 2), false);
  // The lone lead byte takes one half-width cell. That leaves the cursor at column 3, where the
  // next text starts.
  EXPECT_EQ(screen.Cell(1, 2).kind, Kind::Half);
  EXPECT_EQ(screen.Cell(1, 2).bytes[0], 0x82);
  EXPECT_EQ(screen.Cell(1, 3).kind, Kind::Empty);
  EXPECT_EQ(screen.Column(), 3);
  // A lead byte with a trail byte that is not valid still takes two cells.
  screen.Print("\x82\x20z", false);
  // The bytes 0x82 0x20 fill columns 3 and 4 together, so 0x20 is not printed as a space of its
  // own and the z lands in column 5.
  EXPECT_EQ(screen.Cell(1, 3).kind, Kind::FullLeft);
  EXPECT_EQ(screen.Cell(1, 4).bytes[1], 0x20);
  EXPECT_EQ(screen.Cell(1, 5).bytes[0], 'z');
}

TEST(ScreenScroll, LineEndOnRow19ScrollsRows1To19) {
  Screen screen;
  // Labels the rows without line ends, since a line end on row 19 would already scroll them.
  for (int row = 1; row <= kRows; ++row) {
    screen.Locate(row, 1);
    screen.Print("row" + std::to_string(row), false);
  }
  screen.Locate(19, 10);
  screen.Print("end", true);
  EXPECT_EQ(RowText(screen, 1), "row2");
  EXPECT_EQ(RowText(screen, 17), "row18");
  // The label fills columns 1 to 5, columns 6 to 9 stay blank and "end" starts at 10. The line end
  // then lifts the whole row to 18, while the text of row 1 is lost and row 20 stays put.
  EXPECT_EQ(RowText(screen, 18), "row19    end");
  EXPECT_EQ(RowText(screen, 19), "");
  EXPECT_EQ(RowText(screen, 20), "row20");
  EXPECT_EQ(screen.Row(), 19);
  EXPECT_EQ(screen.Column(), 1);
}

// On row 19 a line end scrolls but a wrap does not: it goes on to row 20. The word on row 1 is the
// witness, because a scroll would push it off the top.
TEST(ScreenScroll, RowsBelowTheScrollingAreaNeverScroll) {
  struct Case {
    const char* name;
    int row;
    int column;
    std::string text;
    bool endLine;
    int cursorRow;
  };
  const Case cases[] = {
      {"wrap from row 19 goes onto row 20", 19, 79, "ab", false, 20},
      {"line end on row 18 goes to row 19", 18, 1, "x", true, 19},
      {"line end on row 20 stays on row 20", 20, 1, "x", true, 20},
      {"wrap on row 20 stays on row 20", 20, 80, "x", false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    screen.Print("top", false);
    screen.Locate(c.row, c.column);
    screen.Print(c.text, c.endLine);
    EXPECT_EQ(RowText(screen, 1), "top");
    EXPECT_EQ(screen.Row(), c.cursorRow);
    EXPECT_EQ(screen.Column(), 1);
  }
}

TEST(ScreenPrint, NumberHasSignPositionAndTrailingSpace) {
  Screen screen;
  screen.PrintNumber(12, false);
  screen.PrintNumber(-3, true);
  // A number that is not negative has a space where the sign would be, and a space follows each
  // number: " 12 " and then "-3 ". RowText drops the last one.
  EXPECT_EQ(RowText(screen, 1), " 12 -3");
  EXPECT_EQ(screen.Row(), 2);
}

// Row and column are held to their nearest limits, 1 to 20 and 1 to 80, rather than the call being
// refused.
TEST(ScreenCursor, LocateKeepsTheCursorOnTheScreen) {
  Screen screen;
  screen.Locate(0, 0);
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 1);
  screen.Locate(21, 81);
  EXPECT_EQ(screen.Row(), 20);
  EXPECT_EQ(screen.Column(), 80);
}

TEST(ScreenClear, EmptiesTextAndDrawingPageOnly) {
  Screen screen;
  // The third argument picks the page drawn to, the fourth the page shown. The box on page 1
  // outlives the later mode change, so its 10 * 10 = 100 pixels can show that Clear touches only
  // the drawing page.
  screen.SetMode(0, 1, 1, 0);
  screen.FillBox(0, 0, 9, 9, 5);
  screen.SetMode(0, 1, 0, 0);
  screen.FillBox(0, 0, 9, 9, 3);
  screen.Locate(5, 5);
  screen.Print("text", false);
  screen.Clear();
  EXPECT_EQ(RowText(screen, 5), "");
  EXPECT_EQ(CountPixels(screen, 0, 0), kWidth * kHeight);
  EXPECT_EQ(CountPixels(screen, 1, 5), 100);
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 1);
}

TEST(ScreenMode, ModeChangeSetsTheTextLayerUpAnewAndKeepsGraphics) {
  Screen screen;
  screen.FillBox(0, 0, 0, 0, 2);
  screen.Locate(4, 4);
  screen.Print("x", false);
  screen.SetMode(0, 3, 1, 1);
  EXPECT_EQ(RowText(screen, 4), "");
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.ColourSwitch(), 3);
  EXPECT_EQ(screen.DrawingPage(), 1);
  EXPECT_EQ(screen.ShownPage(), 1);
  // The drawing page is 1 by now, but Pixel names its page itself, so the dot set on page 0 can
  // still be read.
  EXPECT_EQ(screen.Pixel(0, 0, 0), 2);
}

// In mode 87 Print leaves the text cells empty and sets pixels instead. Row 2, column 2 begins at
// x = (2 - 1) * 8 = 8 and y = (2 - 1) * 16 = 16, and the full-width character follows at x = 16.
TEST(ScreenMode, GraphicsTextModeDrawsGlyphsIntoTheDrawingPage) {
  Screen screen;
  screen.SetMode(87, 3, 1, 0);
  screen.SetColour(6);
  screen.Locate(2, 2);
  screen.Print("A" + kA, true);
  EXPECT_EQ(RowText(screen, 2), "");
  EXPECT_EQ(screen.Row(), 3);
  const HalfGlyph& half = HalfWidthGlyph('A');
  // The font takes the JIS code of a full-width character, whereas kA holds the same character as
  // the Shift_JIS bytes 82 A0.
  const FullGlyph& full = FullWidthGlyph(0x2422);  // "あ"
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The highest bit of a glyph row is its leftmost pixel.
      const bool set = half[y] & (0x80 >> x);
      ASSERT_EQ(screen.Pixel(1, 8 + x, 16 + y), set ? 6 : 0) << x << "," << y;
    }
    for (int x = 0; x < 16; ++x) {
      const bool set = full[y] & (0x8000 >> x);
      ASSERT_EQ(screen.Pixel(1, 16 + x, 16 + y), set ? 6 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(CountPixels(screen, 0, 0), kWidth * kHeight);
}

// With 16 pixels to a row, the 400 lines hold 25 rows. A line end on row 25 keeps the cursor
// there, and one on row 19 moves on to 20, where the text mode would scroll and stay on 19.
TEST(ScreenMode, GraphicsTextModeHas25RowsThatDoNotScroll) {
  Screen screen;
  screen.SetMode(87, 3, 1, 0);
  screen.Locate(30, 1);
  EXPECT_EQ(screen.Row(), 25);
  screen.Print("x", true);
  EXPECT_EQ(screen.Row(), 25);
  screen.Locate(19, 1);
  screen.Print("x", true);
  EXPECT_EQ(screen.Row(), 20);
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  int pixels;  // how many pixels the line sets
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ScreenLine : public testing::TestWithParam<LineCase> {};

TEST_P(ScreenLine, IncludesBothEnds) {
  const LineCase& c = GetParam();
  Screen screen;
  screen.DrawLine(c.x1, c.y1, c.x2, c.y2, 3);
  EXPECT_EQ(CountPixels(screen, 0, 3), c.pixels);
  // An end off the plane cannot be checked. The guards cover only a start beyond the left or top
  // edge and an end beyond the right or bottom one, so a new clipped case must leave the plane
  // that way.
  if (c.x1 >= 0 && c.y1 >= 0) {
    EXPECT_EQ(screen.Pixel(0, c.x1, c.y1), 3);
  }
  if (c.x2 < kWidth && c.y2 < kHeight) {
    EXPECT_EQ(screen.Pixel(0, c.x2, c.y2), 3);
  }
}

// The longer axis sets the count: from (0, 0) to (3, 9) there are 9 + 1 = 10 pixels. The clipped
// line keeps only x = 0 to 639 of its -10 to 700.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenLine,
    testing::Values(LineCase{"Point", 5, 5, 5, 5, 1}, LineCase{"Horizontal", 0, 355, 630, 355, 631},
                    LineCase{"VerticalUpwards", 7, 35, 7, 14, 22},
                    LineCase{"Diagonal", 0, 0, 9, 9, 10}, LineCase{"Steep", 0, 0, 3, 9, 10},
                    LineCase{"Reversed", 9, 3, 0, 0, 10},
                    LineCase{"ClippedAtTheEdges", -10, 5, 700, 5, kWidth}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(ScreenBox, CornersAreInclusive) {
  Screen screen;
  // The corners come in reverse order. Counting both ends, the box is 551 - 80 + 1 = 472 wide and
  // 337 - 168 + 1 = 170 high.
  screen.FillBox(551, 337, 80, 168, 14);
  EXPECT_EQ(CountPixels(screen, 0, 14), 472 * 170);
  EXPECT_EQ(screen.Pixel(0, 80, 168), 14);
  EXPECT_EQ(screen.Pixel(0, 551, 337), 14);
  EXPECT_EQ(screen.Pixel(0, 79, 168), 0);
  EXPECT_EQ(screen.Pixel(0, 551, 338), 0);

  screen.Clear();
  screen.DrawBox(7, 14, 55, 35, 6);
  // Two sides of 55 - 7 + 1 = 49 and two of 35 - 14 + 1 = 22, less the four corners that would be
  // counted twice.
  EXPECT_EQ(CountPixels(screen, 0, 6), 2 * 49 + 2 * 22 - 4);
  for (auto [x, y] : {std::pair{7, 14}, {55, 14}, {7, 35}, {55, 35}}) {
    EXPECT_EQ(screen.Pixel(0, x, y), 6) << x << "," << y;
  }
  EXPECT_EQ(screen.Pixel(0, 8, 15), 0);
}

TEST(ScreenBox, FillIsClippedToThePlane) {
  Screen screen;
  // Clipping leaves x and y from 0 to 4 of the first box and the last five columns and lines of
  // the second, 25 pixels each. The third lies wholly outside and adds nothing.
  screen.FillBox(-10, -10, 4, 4, 2);
  screen.FillBox(635, 395, 2000, 2000, 2);
  screen.FillBox(-5, -5, -1, -1, 2);
  EXPECT_EQ(CountPixels(screen, 0, 2), 25 + 25);
}

TEST(ScreenImage, KeepThenXorTwiceRestores) {
  Screen screen;
  screen.SetMode(87, 3, 1, 0);
  screen.DrawBox(7, 14, 55, 35, 6);
  screen.FillBox(20, 20, 30, 25, 3);
  // Keep reads the drawing page, here page 1, and includes both corners: 639 - 7 + 1 = 633 by 35 -
  // 14 + 1 = 22. The first pixel is the top left one, which lies on the outline in colour 6.
  const Image strip = screen.Keep(7, 14, 639, 35);
  EXPECT_EQ(strip.width, 633);
  EXPECT_EQ(strip.height, 22);
  EXPECT_EQ(strip.pixels.front(), 6);

  screen.SetMode(0, 1, 0, 0);
  screen.FillBox(0, 350, 639, 399, 5);
  // A snapshot to compare with. The second XOR cancels the first: 5 ^ 6 = 3, and 3 ^ 6 = 5 again.
  Screen before = screen;
  screen.PutXor(2, 358, strip);
  EXPECT_EQ(screen.Pixel(0, 2, 358), 5 ^ 6);
  EXPECT_EQ(screen.Pixel(0, 1, 358), 5);
  screen.PutXor(2, 358, strip);
  // Starts above the filled area, so a write outside the strip is noticed as well.
  for (int y = 340; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(screen.Pixel(0, x, y), before.Pixel(0, x, y));
  }
}

TEST(ScreenImage, XorIsClippedToThePlane) {
  Image image{4, 4, std::vector<std::uint8_t>(16, 7)};
  Screen screen;
  // Only the top left 2 * 2 pixels of the image fit here, and only the bottom right 2 * 2 at (-2,
  // -2). Over colour 0 the XOR gives the image's own 7.
  screen.PutXor(638, 398, image);
  screen.PutXor(-2, -2, image);
  EXPECT_EQ(CountPixels(screen, 0, 7), 4 + 4);
  EXPECT_EQ(screen.Pixel(0, 639, 399), 7);
  EXPECT_EQ(screen.Pixel(0, 0, 0), 7);
}

TEST(ScreenImage, KeepTakesThePartOnThePlane) {
  Screen screen;
  // The area is cut to x 630 to 639 and y 390 to 399, and the image shrinks with it instead of
  // being padded.
  const Image image = screen.Keep(630, 390, 700, 500);
  EXPECT_EQ(image.width, 10);
  EXPECT_EQ(image.height, 10);
  EXPECT_EQ(image.pixels.size(), 100u);
}

TEST(ScreenRevision, GrowsWithEveryChange) {
  // The calls run in this order on one screen. Clear meets a screen with nothing on it and must
  // still raise the revision, so a call counts even when nothing visible changes.
  const std::function<void(Screen&)> changes[] = {
      [](Screen& s) { s.SetMode(0, 1, 0, 0); },
      [](Screen& s) { s.Clear(); },
      [](Screen& s) { s.Locate(2, 2); },
      [](Screen& s) { s.SetColour(3); },
      [](Screen& s) { s.SetTextCursorVisible(false); },
      [](Screen& s) { s.Print("a", false); },
      [](Screen& s) { s.Print("", true); },
      [](Screen& s) { s.PrintNumber(1, false); },
      [](Screen& s) { s.DrawLine(0, 0, 1, 1, 1); },
      [](Screen& s) { s.DrawBox(0, 0, 1, 1, 1); },
      [](Screen& s) { s.FillBox(0, 0, 1, 1, 1); },
      [](Screen& s) {
        s.PutXor(0, 0, Image{1, 1, {1}});
      },
      [](Screen& s) { s.Bell(); },
  };
  Screen screen;
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    const std::uint64_t before = screen.Revision();
    changes[i](screen);
    EXPECT_GT(screen.Revision(), before) << "change " << i;
  }
}

TEST(ScreenBell, CountsEveryRing) {
  Screen screen;
  screen.Bell();
  screen.Bell();
  EXPECT_EQ(screen.BellCount(), 2);
}

// Reading outside rows 1 to 20, columns 1 to 80 or the two pages gives an empty cell or colour 0
// rather than an error.
TEST(ScreenCell, OutsideTheLayerReadsAsEmpty) {
  Screen screen;
  EXPECT_EQ(screen.Cell(0, 1).kind, Kind::Empty);
  EXPECT_EQ(screen.Cell(21, 1).kind, Kind::Empty);
  EXPECT_EQ(screen.Cell(1, 81).kind, Kind::Empty);
  EXPECT_EQ(screen.Pixel(2, 0, 0), 0);
  EXPECT_EQ(screen.Pixel(0, -1, 0), 0);
}

}  // namespace
}  // namespace screen
