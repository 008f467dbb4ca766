// The screen routines every working screen shares.
#pragma once

#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace screen {

inline constexpr std::string_view kMenuMarker = "\x81\x9f";  // "◆"

// Where a numbered menu's items stand and the colour of its marker, which stands in
// `markerColumn` of the item's row.
struct MenuLayout {
  int itemCount;
  int markerColumn;
  int firstItemRow;
  int rowStep;
  int markerColour;

  int ItemRow(int item) const { return firstItemRow + (item - 1) * rowStep; }
};

// The numbered menu: Up/Down (and a typed H/P) move the marker, Esc moves it to the last item,
// Enter chooses the item under it, a typed digit 1 to itemCount chooses at once. Returns the
// number of the item chosen, with the screen cleared and colour 7.
int ChooseMenuItem(Screen& screen, platform::Keyboard& keyboard, const MenuLayout& menu);

// Reads keys until one comes, and returns it.
std::string WaitForKey(const Screen& screen, platform::Keyboard& keyboard);

// Tells the keyboard that keys come next, not typed text, at the screen's cursor.
void ExpectKeys(const Screen& screen, platform::Keyboard& keyboard);

// The any-key prompt on row 17: waits for one key and erases the prompt.
void WaitForAnyKey(Screen& screen, platform::Keyboard& keyboard);

// Clears the screen and draws the frame of a working screen with `title` in the title bar.
void DrawTitleBar(Screen& screen, const Image& functionKeyStrip, std::string_view title);

// Puts the function-key strip by exclusive-or into its place in the frame: over a strip shown
// there it takes the strip off, and a second time puts it back.
void ToggleFunctionKeyStrip(Screen& screen, const Image& functionKeyStrip);

// Blanks whole text rows `firstRow` to `lastRow` in the current colour.
void ClearRows(Screen& screen, int firstRow, int lastRow);

}  // namespace screen
