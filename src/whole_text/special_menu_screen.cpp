/*
 * Draws the special menu, lets the user choose an item and runs the operation behind it. The
 * drawing and the choice both take their rows from kMenu, which keeps the marker beside the item
 * texts. Each operation runs to its end on the same screen and keyboard before control comes back
 * here. Whatever was chosen, the editor is then asked to restart its screen.
 */
#include "whole_text/special_menu_screen.h"

#include <string>

#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "whole_text/dialogue.h"
#include "whole_text/paragraph_sort_screen.h"
#include "whole_text/sentence_split_screen.h"
#include "whole_text/word_listing_screen.h"
#include "whole_text/word_replacement_screen.h"

namespace whole_text {

namespace {

constexpr int kTextColumn = 20;
constexpr screen::MenuLayout kMenu{.itemCount = 5,
                                   .markerColumn = 57,
                                   .firstItemRow = 10,
                                   .rowStep = 1,
                                   .markerColour = screen::kBlue};
// The panel's own box moved 10 to the right and 7 down; a change to one box needs the same change
// to the other.
constexpr screen::PixelBox kPanelShadow{140, 130, 490, 312};
constexpr screen::PixelBox kPanel{130, 123, 480, 305};

void DrawSpecialMenu(screen::Screen& screen) {
  screen.Clear();
  // The shadow goes first so that the panel covers all of it but the right and bottom edges.
  screen.FillBox(kPanelShadow, screen::kDarker + screen::kYellow);
  screen.FillBox(kPanel, screen::kYellow);
  screen.SetColour(screen::kMagenta);
  WriteMessages(screen, kTextColumn,
                {{kMenu.ItemRow(1) - 2, "D(^_^)D   とくべつメニュー   D(^_^)D"}});
  screen.SetColour(screen::kBlue);
  WriteMessages(screen, kTextColumn,
                {{kMenu.ItemRow(1), "こ と ば を お き か え る　 ･････ 1"},
                 {kMenu.ItemRow(2), "な 　ら 　べ 　か 　え　る 　･････ 2"},
                 {kMenu.ItemRow(3), "ぶ      ん      か      い   ･････ 3"},
                 {kMenu.ItemRow(4), "ことばのつかいかたをかきだす ･････ 4"}});
  screen.SetColour(screen::kRed);
  WriteMessages(screen, kTextColumn, {{kMenu.ItemRow(5), "作　 文 　に 　も 　ど　 る  ･････ 5"}});
  // Puts the marker at the first item as part of the drawing, before ChooseMenuItem takes over.
  screen.Locate(kMenu.ItemRow(1), kMenu.markerColumn);
  screen.Print(screen::kMenuMarker, false);
}

}  // namespace

void RunSpecialMenu(program::Program& program, editor::EditorWindow& window) {
  DrawSpecialMenu(program.screen);
  switch (screen::ChooseMenuItem(program.screen, program.keyboard, kMenu)) {
    case 1:
      ReplaceWord(program);
      break;
    case 2:
      SortParagraphs(program);
      break;
    case 3:
      SplitIntoSentences(program);
      break;
    case 4:
      WriteWordListing(program);
      break;
    default:  // 5: back to the composition
      break;
  }
  program.screen.Clear();
  // Set on every path, as the menu has replaced the editor's picture even when no operation ran.
  window.EditorRequest = editor::kRestartScreen;
}

}  // namespace whole_text
