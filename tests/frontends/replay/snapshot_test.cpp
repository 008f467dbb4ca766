/*
 * Draws on a screen, takes its three snapshot forms (text, colours, picture) and compares them
 * with what the cells should give. Text and colours have one line for each of the 20 rows; the
 * picture is decoded again and compared with a direct rasterising of the same screen.
 */
#include "frontends/replay/snapshot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "png_reader.h"
#include "screen/rasterise.h"

namespace platform {
namespace {

// getline drops the newline, and the one that ends the text adds no extra empty line, so 20 rows
// give 20 entries.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// row and column count from 1, while the lines and characters of a snapshot are indexed from 0.
void PrintAt(screen::Screen& screen, int row, int column, int colour, std::string_view text) {
  screen.Locate(row, column);
  screen.SetColour(colour);
  screen.Print(text, false);
}

TEST(Snapshot, EmptyScreenIsTwentyEmptyLinesAndTwentyRowsOfDots) {
  const screen::Screen screen;
  EXPECT_EQ(SnapshotText(screen), std::string(20, '\n'));
  std::string dots;
  for (int row = 0; row < 20; ++row) dots += std::string(80, '.') + "\n";
  EXPECT_EQ(SnapshotColours(screen), dots);
}

TEST(SnapshotText, DecodesEachCharacterOnce) {
  struct Case {
    const char* name;
    std::string_view bytes;
    int column;
    std::string line;
  };
  // Bytes are Shift-JIS. An unreadable pair gives one replacement character (ef bf bd) for both
  // bytes, and trailing spaces are trimmed while a full-width space stays.
  const Case cases[] = {
      {"half-width", "abc", 1, "abc"},
      {"leading cells are spaces", "x", 4, "   x"},
      {"trailing spaces go", "ab   ", 1, "ab"},
      {"full-width once for two cells", "\x8d\xec\x95\xb6", 1, "作文"},
      {"half-width katakana", "\xb1\xc0\xd7\xbc\xb2", 1, "ｱﾀﾗｼｲ"},
      {"byte 0x5c is a backslash", "a:\\", 1, "a:\\"},
      {"paragraph mark", "\x82\xa0\x86\x55", 1, "あ↵"},
      {"invalid pair", "\x81\x20z", 1, "\xef\xbf\xbdz"},
      {"lone lead byte at the end", "q\x81", 1, "q\xef\xbf\xbd"},
      {"full-width space is no trailing space", "a\x81\x40", 1, "a　"},
      {"control bytes show blank and keep the line whole", "a\nb\rc\x7f", 1, "a b c"},
  };
  for (const auto& c : cases) {
    screen::Screen screen;
    PrintAt(screen, 3, c.column, 7, c.bytes);
    const auto lines = Lines(SnapshotText(screen));
    ASSERT_EQ(lines.size(), 20u) << c.name;
    EXPECT_EQ(lines[2], c.line) << c.name;
    EXPECT_EQ(lines[1], "") << c.name;
  }
}

TEST(SnapshotText, HalfOfAFullWidthCharacterOverwritten) {
  screen::Screen screen;
  PrintAt(screen, 1, 1, 7, "\x82\xa0\x82\xa2");  // あい
  // The left half of あ no longer forms a character and comes out as a space.
  PrintAt(screen, 1, 2, 7, "z");                 // over the right half of あ
  EXPECT_EQ(Lines(SnapshotText(screen))[0], " zい");
}

TEST(SnapshotColours, DigitPerCellDotWhereNothingShows) {
  screen::Screen screen;
  PrintAt(screen, 1, 1, 7, "a b");
  PrintAt(screen, 1, 10, 2, "\x8d\xec");  // 作, both cells
  PrintAt(screen, 1, 20, 10, " ");        // a reverse space shows a space
  // Colours above 9 go on with letters, a being 10: 20 gives k and 31 gives v.
  PrintAt(screen, 1, 30, 20, "k");
  PrintAt(screen, 1, 31, 31, "v");
  PrintAt(screen, 1, 40, 7, "\x81\x40");  // a full-width space
  PrintAt(screen, 1, 50, 7, "\n\t");      // control bytes show nothing
  const auto lines = Lines(SnapshotColours(screen));
  ASSERT_EQ(lines.size(), 20u);
  std::string expected(80, '.');
  expected[0] = '7';
  expected[2] = '7';
  // A full-width character marks both its cells: column 10 is index 9, and its right half index
  // 10.
  expected[9] = expected[10] = '2';
  expected[29] = 'k';
  expected[30] = 'v';
  EXPECT_EQ(lines[0], expected);
  for (const auto& line : lines) EXPECT_EQ(line.size(), 80u);
}

TEST(SnapshotPicture, IsTheRasterisedScreenWithBlinkingTextShown) {
  screen::Screen screen;
  PrintAt(screen, 1, 1, 7, "A");
  PrintAt(screen, 2, 1, 23, "B");  // white, blinking
  screen.FillBox(100, 100, 109, 104, 4);
  const auto picture = ReadPng(SnapshotPicture(screen));
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 640);
  ASSERT_EQ(picture->height, 400);
  std::vector<std::uint32_t> rgba(640 * 400);
  screen::Rasterise(screen, true, rgba);
  EXPECT_EQ(picture->rgba, rgba);
  // Shows that the box was drawn at all; two blank pictures would also have been equal.
  EXPECT_NE(rgba[100 * 640 + 100], rgba[0]);
  std::vector<std::uint32_t> hidden(640 * 400);
  screen::Rasterise(screen, false, hidden);
  // With the blinking B left out the pixels differ, so the picture must have been made with it
  // shown.
  EXPECT_NE(picture->rgba, hidden);
}

}  // namespace
}  // namespace platform
