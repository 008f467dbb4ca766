#include "whole_text/special_menu_screen.h"

#include <cstdlib>
#include <string>

#include "screen/shared_routines.h"
#include "whole_text/dialogue.h"
#include "whole_text/paragraph_sort_screen.h"
#include "whole_text/sentence_split_screen.h"
#include "whole_text/word_listing_screen.h"
#include "whole_text/word_replacement_screen.h"

namespace whole_text {

namespace {

void DrawSpecialMenu(screen::Screen& screen) {
  screen.Clear();
  screen.FillBox(140, 130, 490, 312, 14);  // the shadow
  screen.FillBox(130, 123, 480, 305, 6);
  screen.SetColour(5);
  WriteMessages(screen, 20, {{8, "D(^_^)D   とくべつメニュー   D(^_^)D"}});
  screen.SetColour(1);
  WriteMessages(screen, 20,
                {{10, "こ と ば を お き か え る　 ･････ 1"},
                 {11, "な 　ら 　べ 　か 　え　る 　･････ 2"},
                 {12, "ぶ      ん      か      い   ･････ 3"},
                 {13, "ことばのつかいかたをかきだす ･････ 4"}});
  screen.SetColour(4);
  WriteMessages(screen, 20, {{14, "作　 文 　に 　も 　ど　 る  ･････ 5"}});
  screen.Locate(10, 57);
  screen.Print(screen::kMenuMarker, false);
}

}  // namespace

void RunSpecialMenu(program::Program& program, editor::EditorWindow& window) {
  DrawSpecialMenu(program.screen);
  std::string choice;
  screen::ChooseMenuItem(program.screen, program.keyboard, 5, choice, 57, 10, 1, 1);
  switch (std::atoi(choice.c_str())) {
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
  window.EditorRequest = editor::kRestartScreen;
}

}  // namespace whole_text
