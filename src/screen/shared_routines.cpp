/*
 * Draws the frame of a working screen and handles its single-key input: menus, key waits and
 * prompts. Nothing is stored here between calls; the Screen holds the state, and its cursor above
 * all links one step to the next. The waiting routines first announce to the keyboard that keys
 * are expected, then read in a loop because a read may bring nothing. The strip is put by
 * exclusive-or, so its result depends on what the drawing page already holds.
 */
#include "screen/shared_routines.h"

#include <string>

#include "platform/key_codes.h"
#include "screen/colours.h"
#include "screen/text_at.h"
#include "sjis/message_text.h"

namespace screen {

namespace {

constexpr Place kAnyKeyPlace{17, 30};
constexpr Place kTitlePlace{1, 5};  // in the title bar
constexpr PixelBox kTitleBar{0, 0, 630, 19};
// The function-key strip's top left corner, and the lines above and below it.
constexpr int kStripLeft = 2;
constexpr int kStripTop = 358;
constexpr int kLineAboveTheStrip = 355;
constexpr int kLineBelowTheStrip = 383;
constexpr int kLinesRight = 630;
constexpr int kFrameColour = kCyan;

constexpr std::string_view kAnyKeyPrompt = "D(^_^)D キーをどれかおすと、さきにすすむよ．";
constexpr std::string_view kTitleLabel = "   D(^_^)D [ ﾄﾞﾝ ﾄﾞﾝ ･ ｼﾞｭﾆｱ ] ";

// The value of the number written at the start of a choice: spaces skipped, an optional sign,
// the digits up to the first other character; 0 when the text does not begin with a number.
long ChoiceValue(std::string_view choice) {
  std::size_t i = choice.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  const bool negative = choice[i] == '-';
  if (choice[i] == '-' || choice[i] == '+') ++i;
  long value = 0;
  // The bound is tested before each digit, so the value never passes 9999999 and cannot overflow a
  // 32-bit long.
  for (; i < choice.size() && choice[i] >= '0' && choice[i] <= '9' && value < 1000000; ++i) {
    value = value * 10 + (choice[i] - '0');
  }
  return negative ? -value : value;
}

// The cursor's row is the only record of where the marker stands, so the old one is blanked before
// the cursor moves to `row`. Two spaces cover its two cells.
void MoveMarker(Screen& screen, int row, int markerColumn) {
  screen.Locate(screen.Row(), markerColumn);
  screen.Print("  ", false);
  screen.Locate(row, markerColumn);
  screen.Print(kMenuMarker, false);
}

}  // namespace

// The marker's row is the cursor's row: every move writes the marker without a line end.
int ChooseMenuItem(Screen& screen, platform::Keyboard& keyboard, const MenuLayout& menu) {
  const int firstItemRow = menu.ItemRow(1);
  const int lastItemRow = menu.ItemRow(menu.itemCount);
  screen.SetColour(menu.markerColour);
  std::string choice;
  const auto chosen = [&] {
    const long value = ChoiceValue(choice);
    return value >= 1 && value <= menu.itemCount;
  };
  ExpectKeys(screen, keyboard);
  while (!chosen()) {
    choice = keyboard.ReadKey();
    // back() below needs at least one character.
    if (choice.empty()) continue;
    const int row = screen.Row();
    switch (choice.back()) {
      case platform::LastKeyByte(platform::Key::Enter):
        // With first row 5 and step 2, row 9 gives (9 - 5) / 2 + 1 = 3; the choice "3" then ends
        // the loop as a typed digit would.
        choice = std::to_string((row - firstItemRow) / menu.rowStep + 1).back();
        break;
      case platform::LastKeyByte(platform::Key::Escape):
        MoveMarker(screen, lastItemRow, menu.markerColumn);
        break;
      case platform::LastKeyByte(platform::Key::Up):
        MoveMarker(screen, row == firstItemRow ? lastItemRow : row - menu.rowStep,
                   menu.markerColumn);
        break;
      case platform::LastKeyByte(platform::Key::Down):
        MoveMarker(screen, row == lastItemRow ? firstItemRow : row + menu.rowStep,
                   menu.markerColumn);
        break;
    }
  }
  screen.SetColour(kWhite);
  screen.Clear();
  // A digit read together with other characters still chooses by its value.
  return static_cast<int>(ChoiceValue(choice));
}

void ExpectKeys(const Screen& screen, platform::Keyboard& keyboard) {
  keyboard.ExpectInput(platform::InputKind::Keys, screen.Row(), screen.Column());
}

std::string WaitForKey(const Screen& screen, platform::Keyboard& keyboard) {
  ExpectKeys(screen, keyboard);
  std::string key;
  while (key.empty()) key = keyboard.ReadKey();
  return key;
}

void WaitForAnyKey(Screen& screen, platform::Keyboard& keyboard) {
  screen.SetColour(kGreen);
  screen.Locate(kAnyKeyPlace.row, kAnyKeyPlace.column);
  screen.Print(sjis::MessageText(kAnyKeyPrompt), false);
  screen.SetColour(kWhite);
  WaitForKey(screen, keyboard);
  screen.Locate(kAnyKeyPlace.row, kAnyKeyPlace.column);
  // From column 30 the 45 spaces end at column 74, so erasing does not wrap.
  screen.Print(std::string(45, ' '), false);
}

void DrawTitleBar(Screen& screen, const Image& functionKeyStrip, std::string_view title) {
  screen.Clear();
  screen.FillBox(kTitleBar, kFrameColour);
  screen.SetColour(kBlue);
  screen.Locate(kTitlePlace.row, kTitlePlace.column);
  screen.Print(title, false);
  screen.Print(sjis::MessageText(kTitleLabel), true);
  screen.DrawLine(0, kLineAboveTheStrip, kLinesRight, kLineAboveTheStrip, kFrameColour);
  // Clear() has emptied the drawing page, so exclusive-or with 0 gives the strip's own colours; a
  // strip still there would vanish instead.
  ToggleFunctionKeyStrip(screen, functionKeyStrip);
  screen.DrawLine(0, kLineBelowTheStrip, kLinesRight, kLineBelowTheStrip, kFrameColour);
  screen.SetColour(kWhite);
}

void ToggleFunctionKeyStrip(Screen& screen, const Image& functionKeyStrip) {
  screen.PutXor(kStripLeft, kStripTop, functionKeyStrip);
}

void ClearRows(Screen& screen, int firstRow, int lastRow) {
  screen.Locate(firstRow, 1);
  // Eighty spaces fill a row and the wrap alone moves on, so rows 3 to 5 leave the cursor at row
  // 6, column 1. A line end as well would skip every other row and could scroll.
  for (int row = firstRow; row <= lastRow; ++row) screen.Print(std::string(kColumns, ' '), false);
}

}  // namespace screen
