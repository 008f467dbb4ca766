#include "shell/main_menu_screen.h"

#include <span>

#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "sjis/message_text.h"

namespace shell {

namespace {

struct PlacedText {
  int row;
  int column;
  int colour;
  std::string_view text;  // UTF-8
};

constexpr PlacedText kTitleLines[] = {
    {4, 12, screen::kBlue, "【 ど ん ど ん ジ ュ ニ ア 】 D(^_^)D 「作文しようよ！」"},
    {6, 12, screen::kRed, "   ［ D o n D o n  Jr. ］  for NEC PC-98*1  Ver1.6"},
};
// The title's panel: its shadow, its face and its border.
constexpr screen::PixelBox kTitleShadow{77, 42, 554, 142};
constexpr screen::PixelBox kTitleFace{70, 35, 547, 135};
constexpr screen::PixelBox kTitleBorder{69, 34, 548, 136};

constexpr std::string_view kBorderSquare = "□";
constexpr int kBorderColour = screen::kReverse + screen::kGreen;
constexpr int kBorderBottomRow = 19;
constexpr int kAuthorColumn = 36;  // the author's name in the border's bottom row

constexpr PlacedText kMenuLines[] = {
    {10, 15, screen::kGreen, "   メ　ニ　ュ　ー    "},
    {12, 15, screen::kCyan, "ま え の 作 文 ････ 1"},
    {14, 15, screen::kCyan, "あたらしい作文 ････ 2"},
    {16, 15, screen::kWhite, "お　し　ま　い ････ 3"},
    {11, 46, screen::kGreen, " P(+_+)P  ﾌﾟﾝ ﾌﾟﾝ "},
    {13, 46, screen::kGreen, " D(^_^)D　ﾄﾞﾝ ﾄﾞﾝ "},
    {15, 46, screen::kGreen, " F(^_^)F  ﾌ ﾝ ﾌ ﾝ "},
};
// The menu's panel: its shadow, its face and its border, and the frame of the faces beside the
// items.
constexpr screen::PixelBox kMenuShadow{80, 168, 551, 337};
constexpr screen::PixelBox kMenuFace{73, 161, 544, 333};
constexpr screen::PixelBox kMenuBorder{72, 160, 545, 334};
constexpr screen::PixelBox kFacesFrame{335, 180, 510, 320};
constexpr int kShadowColour = screen::kDarker + screen::kYellow;

constexpr screen::MenuLayout kMenu{.itemCount = 3,
                                   .markerColumn = 37,
                                   .firstItemRow = 12,
                                   .rowStep = 2,
                                   .markerColour = screen::kGreen};

void WriteLines(screen::Screen& screen, std::span<const PlacedText> lines) {
  for (const PlacedText& line : lines) {
    screen.Locate(line.row, line.column);
    screen.SetColour(line.colour);
    screen.Print(sjis::MessageText(line.text), true);
  }
}

void DrawBorder(screen::Screen& screen) {
  const std::string square = sjis::MessageText(kBorderSquare);
  const auto writeSquare = [&](int row, int column) {
    screen.Locate(row, column);
    screen.Print(square, false);
  };
  screen.SetColour(kBorderColour);
  for (int row = 1; row <= kBorderBottomRow; ++row) {
    writeSquare(row, 1);
    writeSquare(row, screen::kColumns - 1);
  }
  // A square is two cells wide, hence the step of 2 and the right side starting at kColumns - 1.
  for (int column = 1; column < screen::kColumns; column += 2) {
    writeSquare(1, column);
    writeSquare(kBorderBottomRow, column);
  }
}

void DrawMenu(screen::Screen& screen) {
  screen.FillBox(kMenuShadow, kShadowColour);
  screen.FillBox(kMenuFace, screen::kDarker + screen::kRed);
  screen.DrawBox(kMenuBorder, screen::kGreen);
  screen.DrawBox(kFacesFrame, screen::kGreen);
  WriteLines(screen, kMenuLines);
  screen.SetColour(kMenu.markerColour);
  screen.Locate(kMenu.ItemRow(1), kMenu.markerColumn);
  screen.Print(screen::kMenuMarker, false);
}

// Empties the whole buffer, so that no paragraph of an earlier composition shows after the
// end of the next one, also when the menu was reached from inside an editing run.
void StartComposition(program::Program& program, std::string_view fileName, int lineCount,
                      const EditingRun& runEditor) {
  program.FileName = fileName;
  program.Origin.reset();  // read or created on the way, or a new composition no file holds
  program.document.LineCount = lineCount;
  document::ClearSlots(program.document, 0, document::kLastSlot);
  runEditor(program);
}

}  // namespace

void DrawTitleScreen(screen::Screen& screen) {
  screen.FillBox(kTitleShadow, kShadowColour);
  screen.FillBox(kTitleFace, screen::kCyan);
  screen.DrawBox(kTitleBorder, screen::kMagenta);
  WriteLines(screen, kTitleLines);
  DrawBorder(screen);
  screen.Locate(kBorderBottomRow, kAuthorColumn);
  screen.SetColour(screen::kCyan);
  screen.Print("By Rui", false);
  screen.SetColour(screen::kWhite);
}

void RunMainMenu(program::Program& program, std::string& menuChoice, const EditingRun& runEditor) {
  int item = 0;
  do {
    // The editor calls the menu with its own screen still shown.
    program.screen.Clear();
    DrawTitleScreen(program.screen);
    DrawMenu(program.screen);
    menuChoice.clear();  // the key variable holds nothing while the menu waits
    item = screen::ChooseMenuItem(program.screen, program.keyboard, kMenu);
    menuChoice = std::to_string(item);
    program.screen.SetColour(screen::kWhite);
    if (item == 1) {
      StartComposition(program, "", program.document.LineCount, runEditor);
    } else if (item == 2) {
      StartComposition(program, sjis::MessageText(kNewCompositionName), kNewCompositionLineCount,
                       runEditor);
    }
  } while (item != kMenu.itemCount);
}

void RunEditorWithMenu(program::Program& program) { RunEditor(program, OpenMainMenu); }

void OpenMainMenu(program::Program& program, std::string& menuChoice) {
  RunMainMenu(program, menuChoice);
}

}  // namespace shell
