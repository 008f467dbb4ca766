#include "shell/start_up.h"

#include <string>
#include <string_view>

#include "screen/colours.h"
#include "screen/text_at.h"
#include "shell/main_menu_screen.h"
#include "sjis/message_text.h"

namespace shell {

namespace {

// One label for each of F1 to F10, inside the boxes below.
constexpr std::string_view kFunctionKeyLabels =
    "おわり   ｲﾝｻﾂ   漢^_^   文^_^   。^_^   さがす  行ｺﾋﾟｰ  段ｺﾋﾟｰ　段けす　 はる";
constexpr int kStripColour = screen::kYellow;
constexpr int kFunctionKeyCount = 10;
constexpr int kBoxStep = 64;
// F1's box; each next key's box lies kBoxStep pixels to the right of the one before.
constexpr screen::PixelBox kFirstKeyBox{7, 14, 55, 35};
// The strip kept from the hidden page: every key's box.
constexpr screen::PixelBox kStrip{7, 14, 639, 35};
// The cursor bar kept from the hidden page.
constexpr screen::PixelBox kCursorBar{0, 14, 15, 16};
constexpr int kCursorBarColour = screen::kGreen;
constexpr screen::Place kLabelsPlace{2, 2};  // on the hidden page, above the boxes
constexpr screen::Place kStartPlace{2, 1};

void SetNormalScreen(screen::Screen& screen) { screen.SetMode(0, 1, 0, 0); }

}  // namespace

void MakeFunctionKeyStrip(program::Program& program) {
  screen::Screen& screen = program.screen;
  screen.SetMode(87, 3, 1, 0);
  screen.SetColour(kStripColour);
  screen.Locate(kLabelsPlace.row, kLabelsPlace.column);
  screen.Print(sjis::MessageText(kFunctionKeyLabels), true);
  for (int key = 0; key < kFunctionKeyCount; ++key) {
    const int x = key * kBoxStep;
    screen.DrawBox({kFirstKeyBox.x1 + x, kFirstKeyBox.y1, kFirstKeyBox.x2 + x, kFirstKeyBox.y2},
                   kStripColour);
  }
  program.FunctionKeyStrip = screen.Keep(kStrip);
  screen.Clear();
  screen.SetColour(screen::kWhite);
  SetNormalScreen(screen);
}

void MakeCursorBar(program::Program& program, int colour) {
  screen::Screen& screen = program.screen;
  screen.SetMode(88, 3, 1, 0);
  screen.FillBox(kCursorBar, colour);
  program.CursorBar = screen.Keep(kCursorBar);
  screen.Clear();
}

void RunProgram(program::Program& program) {
  MakeFunctionKeyStrip(program);
  MakeCursorBar(program, kCursorBarColour);
  SetNormalScreen(program.screen);
  program.screen.Clear();
  program.screen.Locate(kStartPlace.row, kStartPlace.column);
  program.screen.SetTextCursorVisible(false);
  program.FileName.clear();
  program.document.LineCount = 0;
  std::string menuChoice;
  RunMainMenu(program, menuChoice);
  program.screen.Clear();
}

}  // namespace shell
