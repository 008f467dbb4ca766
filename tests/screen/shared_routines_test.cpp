/*
 * Tests the routines that several screens share: choosing from a menu, waiting for a key, drawing
 * the title bar and blanking rows. Keys come from a scripted queue, and the keyboard can record
 * the screen at the moment a key is taken, so the tests see what the user would see between keys
 * and not just the final state. When the script runs out, the keyboard throws InputClosed, which
 * is how a wait without end is tested. Expected text is UTF-8 where RowUtf8 reads the row and
 * Shift_JIS where RowText does.
 */
#include "screen/shared_routines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/scripted_keyboard.h"
#include "support/sjis_text.h"
#include "support/watching_keyboard.h"

namespace screen {
namespace {

using testing_support::kDown;
using testing_support::kEnter;
using testing_support::kEsc;
using testing_support::kF1;
using testing_support::kLeft;
using testing_support::kUp;
using testing_support::RowText;
using testing_support::RowUtf8;
using testing_support::ScriptedKeyboard;
using testing_support::Sjis;
using testing_support::WatchingKeyboard;

// Rows that show the menu marker at `column`.
std::vector<int> MarkerRows(const Screen& screen, int column) {
  // The left cell of a full-width character holds both of its bytes, so the marker is recognised
  // from that cell alone. Markers in other columns are not seen.
  std::vector<int> rows;
  for (int row = 1; row <= kRows; ++row) {
    const TextCell& cell = screen.Cell(row, column);
    if (cell.kind == TextCell::Kind::FullLeft && cell.bytes[0] == 0x81 && cell.bytes[1] == 0x9f) {
      rows.push_back(row);
    }
  }
  return rows;
}

// Where the marker stood when the keyboard took each key: its row, or minus the count of markers
// when there was not exactly one; and its colour, -1 when there was none.
std::vector<int> MarkerRowsAtKeys(const WatchingKeyboard& keyboard, int column) {
  std::vector<int> seen;
  for (const Screen& shown : keyboard.Seen()) {
    const std::vector<int> rows = MarkerRows(shown, column);
    // A marker drawn anew without erasing the old one shows up as -2, and a vanished one as 0.
    // Neither can be mistaken for a row.
    seen.push_back(rows.size() == 1 ? rows.front() : -static_cast<int>(rows.size()));
  }
  return seen;
}

std::vector<int> MarkerColoursAtKeys(const WatchingKeyboard& keyboard, int column) {
  std::vector<int> colours;
  for (const Screen& shown : keyboard.Seen()) {
    const std::vector<int> rows = MarkerRows(shown, column);
    colours.push_back(rows.empty() ? -1 : shown.Cell(rows.front(), column).colour);
  }
  return colours;
}

// Item n stands on row firstRow + (n - 1) * rowStep, so item 3 of a menu starting at row 12 with
// step 2 is on row 16. `unread` counts the keys that must still be queued after the choice.
struct MenuCase {
  const char* name;
  int items, markerColumn, firstRow, rowStep;
  std::vector<std::string> keys;
  int choice;
  std::vector<int> markerRows;  // where the marker stood when each key was read
  std::size_t unread = 0;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

std::string MenuName(const testing::TestParamInfo<MenuCase>& info) { return info.param.name; }

class Menu : public testing::TestWithParam<MenuCase> {};

TEST_P(Menu, MovesTheMarkerAndChooses) {
  const MenuCase& c = GetParam();
  Screen screen;
  // The items, the marker and the box drawn below are there to be wiped: the checks after the
  // choice expect empty rows, a blank pixel and colour 7.
  for (int i = 0; i < c.items; ++i) {
    screen.Locate(c.firstRow + i * c.rowStep, 15);
    screen.Print("item", true);
  }
  screen.SetColour(2);
  // The caller draws the first marker. ChooseMenuItem takes over from there and draws it only when
  // it moves.
  screen.Locate(c.firstRow, c.markerColumn);
  screen.Print(kMenuMarker, false);
  screen.FillBox(0, 0, 9, 9, 12);

  WatchingKeyboard keyboard(screen);
  for (const std::string& key : c.keys) keyboard.Push({key});
  // The last value is the colour for a moved marker.
  const int choice =
      ChooseMenuItem(screen, keyboard, {c.items, c.markerColumn, c.firstRow, c.rowStep, 1});

  EXPECT_EQ(choice, c.choice);
  // Compares every stop on the way, so a wrong move that happens to end on the right item still
  // fails.
  EXPECT_EQ(MarkerRowsAtKeys(keyboard, c.markerColumn), c.markerRows);
  EXPECT_EQ(keyboard.Remaining(), c.unread);
  EXPECT_EQ(screen.Colour(), 7);
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(RowText(screen, row), "") << row;
  EXPECT_EQ(screen.Pixel(0, 0, 0), 0);
}

// Capital H moves the marker up and capital P moves it down. The lower-case letters do nothing.
const std::string kH = "H";
const std::string kP = "P";

// A digit chooses without Enter, so the Enter after "3" stays in the queue. Empty reads leave no
// entry in the recorded screens: twelve reads in OtherKeysDoNothing, one of them empty, give
// eleven rows. In that case "0", "4" and "9" fall outside the three items, and a longer sequence
// that starts with the Esc byte does not count as Esc.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, Menu,
    testing::Values(
        MenuCase{"EnterChoosesTheFirstItem", 3, 37, 12, 2, {kEnter}, 1, {12}},
        MenuCase{"DownThenEnter", 3, 37, 12, 2, {kDown, kEnter}, 2, {12, 14}},
        MenuCase{"UpOnTheFirstItemWrapsToTheLast", 3, 37, 12, 2, {kUp, kEnter}, 3, {12, 16}},
        MenuCase{"DownOnTheLastItemWrapsToTheFirst",
                 3,
                 37,
                 12,
                 2,
                 {kDown, kDown, kDown, kEnter},
                 1,
                 {12, 14, 16, 12}},
        MenuCase{"EscMovesToTheLastItemWithoutChoosing", 3, 37, 12, 2, {kEsc, kEnter}, 3, {12, 16}},
        MenuCase{"EscOnTheLastItemStaysThere",
                 3,
                 37,
                 12,
                 2,
                 {kEsc, kEsc, kUp, kEnter},
                 2,
                 {12, 16, 16, 14}},
        MenuCase{"TypedCapitalHAndPMoveLikeUpAndDown",
                 3,
                 37,
                 12,
                 2,
                 {kP, kP, kH, kEnter},
                 2,
                 {12, 14, 16, 14}},
        MenuCase{"DigitChoosesAtOnceWhereverTheMarkerIs",
                 3,
                 37,
                 12,
                 2,
                 {kDown, "3", kEnter},
                 3,
                 {12, 14},
                 1},
        MenuCase{"OtherKeysDoNothing",
                 3,
                 37,
                 12,
                 2,
                 {"0", "4", "9", Sjis("２"), "h", "p",
                  "\x1b"
                  "x",
                  kF1, kLeft, "", "a", "2"},
                 2,
                 {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
        MenuCase{"EmptyReadsAreWaitedThrough", 3, 37, 12, 2, {"", "", "1"}, 1, {12}},
        MenuCase{"DigitWithTrailingBytesChoosesByItsValue", 3, 37, 12, 2, {"2x"}, 2, {12}}),
    MenuName);

// The same rules with other sizes, which shows that the last item follows the item count. Digit 5
// chooses in a menu of five, while 6 is ignored and leaves the marker on row 10.
INSTANTIATE_TEST_SUITE_P(
    OtherMenus, Menu,
    testing::Values(
        MenuCase{"ClosingDialogueUpWraps", 4, 56, 7, 1, {kUp, kUp, kEnter}, 3, {7, 10, 9}},
        MenuCase{"ClosingDialogueEsc", 4, 56, 7, 1, {kEsc, kEnter}, 4, {7, 10}},
        MenuCase{"SpecialMenuDownWraps",
                 5,
                 57,
                 10,
                 1,
                 {kDown, kDown, kDown, kDown, kDown, kEnter},
                 1,
                 {10, 11, 12, 13, 14, 10}},
        MenuCase{"SpecialMenuDigitFive", 5, 57, 10, 1, {"6", "5"}, 5, {10, 10}}),
    MenuName);

TEST(Menu, DrawsTheMovedMarkerInTheMarkerColour) {
  Screen screen;
  screen.SetColour(2);
  screen.Locate(7, 56);
  screen.Print(kMenuMarker, false);
  WatchingKeyboard keyboard(screen);
  keyboard.Push({kDown, kEnter});
  ChooseMenuItem(screen, keyboard, {4, 56, 7, 1, 1});
  // The first key still sees the caller's marker in colour 2. After the move the marker is in
  // colour 1, the last value passed in.
  EXPECT_EQ(MarkerColoursAtKeys(keyboard, 56), (std::vector<int>{2, 1}));
}

TEST(Menu, WaitsUntilAKeyChooses) {
  Screen screen;
  screen.Locate(12, 37);
  screen.Print(kMenuMarker, false);
  ScriptedKeyboard keyboard{kDown, "", "7"};
  // The 7 is beyond the three items, so nothing is chosen and the wait goes on until the script is
  // used up. The exception leaves the menu as it was, with the marker on row 14.
  EXPECT_THROW(ChooseMenuItem(screen, keyboard, {3, 37, 12, 2, 2}), platform::InputClosed);
  EXPECT_EQ(MarkerRows(screen, 37), std::vector<int>{14});
}

TEST(AnyKey, ShowsThePromptOnRow17AndErasesIt) {
  Screen screen;
  screen.Locate(17, 1);
  screen.Print("left of it", false);
  screen.Locate(17, 75);
  screen.Print("Z", false);
  screen.SetColour(4);

  // Records row 17 before handing out each key, since the prompt is gone again once WaitForAnyKey
  // returns. Each read overwrites the last record, so what remains is the screen at the read that
  // delivered F1.
  struct Watching : ScriptedKeyboard {
    explicit Watching(const Screen& screen) : screen(screen) {}
    std::string ReadKey() override {
      row17 = RowUtf8(screen, 17);
      colour = screen.Cell(17, 30).colour;
      colourSet = screen.Colour();
      return ScriptedKeyboard::ReadKey();
    }
    const Screen& screen;
    std::string row17;
    int colour = -1;
    int colourSet = -1;
  } keyboard(screen);
  keyboard.Push("");
  keyboard.Push(kF1);
  keyboard.Push("unread");

  WaitForAnyKey(screen, keyboard);
  // Ten letters and 19 blanks put the prompt at column 30. It is 44 columns wide and ends at 73,
  // so the text on both sides stays.
  EXPECT_EQ(keyboard.row17,
            "left of it" + std::string(19, ' ') + "D(^_^)D キーをどれかおすと、さきにすすむよ． Z");
  // The prompt itself is in colour 2, but the current colour is already back to 7 while the
  // routine waits.
  EXPECT_EQ(keyboard.colour, 2);
  EXPECT_EQ(keyboard.colourSet, 7);
  // Ten letters and 64 blanks bring the Z back to column 75: only the prompt's own columns were
  // blanked.
  EXPECT_EQ(RowText(screen, 17), "left of it" + std::string(64, ' ') + "Z");
  EXPECT_EQ(keyboard.Remaining(), 1u);
  EXPECT_EQ(screen.Colour(), 7);
}

TEST(AnyKey, EverySpecialKeyEndsTheWait) {
  for (const std::string& key : {kF1, kLeft, kUp, std::string(kEsc), std::string(kEnter)}) {
    Screen screen;
    ScriptedKeyboard keyboard{key};
    WaitForAnyKey(screen, keyboard);
    EXPECT_EQ(keyboard.Remaining(), 0u);
  }
}

TEST(AnyKey, HasNoTimeOut) {
  Screen screen;
  // Three empty reads do not end the wait. Only a key or the closing of the keyboard does.
  ScriptedKeyboard keyboard{"", "", ""};
  EXPECT_THROW(WaitForAnyKey(screen, keyboard), platform::InputClosed);
}

// One plain colour that is used nowhere else in the title bar, so the strip's edges can be found
// by single pixels.
Image Strip() { return Image{633, 22, std::vector<std::uint8_t>(633 * 22, 6)}; }

// 31 columns wide with its blanks. After four blanks and the title, the row is exactly full when
// the title has 80 - 4 - 31 = 45 bytes.
const std::string kLabel = "   D(^_^)D [ ﾄﾞﾝ ﾄﾞﾝ ･ ｼﾞｭﾆｱ ] ";

struct TitleCase {
  std::size_t titleBytes;
  std::string row1;  // UTF-8
  std::string row2;
  int cursorRow;
};

TEST(TitleBar, TitleAndLabelOnRowOneRunningOnWhenLong) {
  const std::string label = kLabel.substr(0, kLabel.size() - 1);  // without its trailing space
  // With 44 bytes the label ends in column 79 and the line end moves to row 2. With 45 the wrap
  // has already moved the cursor there, and the line end adds one more row. With 48, 28 columns of
  // the label fit and its last three go to row 2.
  const TitleCase cases[] = {
      {0, "    " + label, "", 2},
      {44, "    " + std::string(44, 't') + label, "", 2},
      // The label fills column 80: the cursor has moved on to row 2 before the line end.
      {45, "    " + std::string(45, 't') + label, "", 3},
      {46, "    " + std::string(46, 't') + label, "", 3},
      {48, "    " + std::string(48, 't') + "   D(^_^)D [ ﾄﾞﾝ ﾄﾞﾝ ･ ｼﾞｭﾆｱ", " ]", 3},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.titleBytes);
    Screen screen;
    screen.Locate(5, 5);
    // Old text and graphics that the title bar must clear away.
    screen.Print("old", false);
    screen.FillBox(100, 100, 200, 200, 5);
    DrawTitleBar(screen, Strip(), std::string(c.titleBytes, 't'));
    EXPECT_EQ(RowUtf8(screen, 1), c.row1);
    EXPECT_EQ(RowUtf8(screen, 2), c.row2);
    EXPECT_EQ(RowText(screen, 5), "");
    EXPECT_EQ(screen.Pixel(0, 150, 150), 0);
    // The title starts in column 5, so this is the first cell of the label.
    EXPECT_EQ(screen.Cell(1, 5 + c.titleBytes).colour, 1);
    EXPECT_EQ(screen.Row(), c.cursorRow);
    EXPECT_EQ(screen.Column(), 1);
    EXPECT_EQ(screen.Colour(), 7);
  }
}

TEST(TitleBar, ALabelCharacterPastColumn80LandsOnRow2) {
  Screen screen;
  DrawTitleBar(screen, Strip(), std::string(46, 't'));
  // The label's last blank is a written cell in the label's colour. RowUtf8 drops trailing blanks
  // and cannot show it, so the cell is read directly.
  EXPECT_EQ(screen.Cell(2, 1).kind, TextCell::Kind::Half);
  EXPECT_EQ(screen.Cell(2, 1).colour, 1);
  EXPECT_EQ(screen.Cell(2, 2).kind, TextCell::Kind::Empty);
}

TEST(TitleBar, DrawsTheFrame) {
  Screen screen;
  DrawTitleBar(screen, Strip(), Sjis("作文.txt"));
  struct Probe {
    int x, y, colour;
  };
  // The probes come in pairs, the last pixel inside a shape and the first one outside. The strip
  // put at (2, 358) reaches x = 2 + 633 - 1 = 634 and y = 358 + 22 - 1 = 379.
  const Probe probes[] = {
      {0, 0, 3},   {630, 19, 3},  {631, 0, 0},   {0, 20, 0},     // the bar behind row 1
      {0, 355, 3}, {630, 355, 3}, {631, 355, 0}, {0, 354, 0},    // the line above the strip
      {2, 358, 6}, {634, 379, 6}, {1, 358, 0},   {635, 379, 0},  // the strip
      {2, 357, 0}, {2, 380, 0},                                  //
      {0, 383, 3}, {630, 383, 3}, {631, 383, 0}, {0, 384, 0},    // the line below it
  };
  for (const Probe& p : probes) EXPECT_EQ(screen.Pixel(0, p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_EQ(RowUtf8(screen, 1), "    作文.txt" + kLabel.substr(0, kLabel.size() - 1));
}

TEST(ClearRows, BlanksWholeRowsInTheCurrentColour) {
  Screen screen;
  for (int row = 1; row <= kRows; ++row) {
    screen.Locate(row, 1);
    // Exactly 80 letters fill the row without a line end, so the wrap on row 19 goes to row 20 and
    // nothing scrolls while the screen is filled.
    screen.Print(std::string(80, 'x'), false);
  }
  screen.SetColour(10);
  ClearRows(screen, 7, 16);
  EXPECT_EQ(RowText(screen, 6), std::string(80, 'x'));
  for (int row = 7; row <= 16; ++row) {
    EXPECT_EQ(RowText(screen, row), "") << row;
    // Both outer columns are checked because the blanks must reach across the whole row and carry
    // the colour set before the call.
    EXPECT_EQ(screen.Cell(row, 1).colour, 10);
    EXPECT_EQ(screen.Cell(row, 80).colour, 10);
  }
  EXPECT_EQ(RowText(screen, 17), std::string(80, 'x'));
}

TEST(ClearRows, TheLastRowsDoNotScroll) {
  Screen screen;
  screen.Print("top", false);
  screen.Locate(19, 1);
  screen.Print("nineteen", false);
  screen.Locate(20, 1);
  screen.Print("twenty", false);
  ClearRows(screen, 19, 20);
  // A line end on row 19 would have scrolled this text away.
  EXPECT_EQ(RowText(screen, 1), "top");
  EXPECT_EQ(RowText(screen, 19), "");
  EXPECT_EQ(RowText(screen, 20), "");
}

}  // namespace
}  // namespace screen
