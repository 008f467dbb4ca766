#include "shell/main_menu.h"

#include <charconv>
#include <span>

#include "screen/shared_routines.h"

namespace {

struct PlacedText {
  int row;
  int column;
  int colour;
  std::string_view text;
};

constexpr PlacedText kTitleLines[] = {
    // "【 ど ん ど ん ジ ュ ニ ア 】 D(^_^)D 「作文しようよ！」"
    {4, 12, 1,
     "\x81\x79 \x82\xc7 \x82\xf1 \x82\xc7 \x82\xf1 \x83\x57 \x83\x85 \x83\x6a \x83\x41 \x81\x7a "
     "D(^_^)D \x81\x75\x8d\xec\x95\xb6\x82\xb5\x82\xe6\x82\xa4\x82\xe6\x81\x49\x81\x76"},
    // "   ［ D o n D o n  Jr. ］  for NEC PC-98*1  Ver1.6"
    {6, 12, 4, "   \x81\x6d D o n D o n  Jr. \x81\x6e  for NEC PC-98*1  Ver1.6"},
};

constexpr std::string_view kBorderSquare = "\x81\xa0";  // "□"
constexpr int kBorderColour = 10;
constexpr int kBorderBottomRow = 19;

constexpr PlacedText kMenuLines[] = {
    // "   メ　ニ　ュ　ー    "
    {10, 15, 2, "   \x83\x81\x81\x40\x83\x6a\x81\x40\x83\x85\x81\x40\x81\x5b    "},
    // "ま え の 作 文 ････ 1"
    {12, 15, 3, "\x82\xdc \x82\xa6 \x82\xcc \x8d\xec \x95\xb6 \xa5\xa5\xa5\xa5 1"},
    // "あたらしい作文 ････ 2"
    {14, 15, 3, "\x82\xa0\x82\xbd\x82\xe7\x82\xb5\x82\xa2\x8d\xec\x95\xb6 \xa5\xa5\xa5\xa5 2"},
    // "お　し　ま　い ････ 3"
    {16, 15, 7, "\x82\xa8\x81\x40\x82\xb5\x81\x40\x82\xdc\x81\x40\x82\xa2 \xa5\xa5\xa5\xa5 3"},
    // " P(+_+)P  ﾌﾟﾝ ﾌﾟﾝ "
    {11, 46, 2, " P(+_+)P  \xcc\xdf\xdd \xcc\xdf\xdd "},
    // " D(^_^)D　ﾄﾞﾝ ﾄﾞﾝ "
    {13, 46, 2, " D(^_^)D\x81\x40\xc4\xde\xdd \xc4\xde\xdd "},
    // " F(^_^)F  ﾌ ﾝ ﾌ ﾝ "
    {15, 46, 2, " F(^_^)F  \xcc \xdd \xcc \xdd "},
};

constexpr int kItemCount = 3;
constexpr int kMarkerColumn = 37;
constexpr int kFirstItemRow = 12;
constexpr int kRowStep = 2;
constexpr int kMarkerColour = 2;

// The number a menu choice starts with; 0 when it starts with none.
int MenuValue(std::string_view choice) {
  int value = 0;
  std::from_chars(choice.data(), choice.data() + choice.size(), value);
  return value;
}

void WriteLines(screen::Screen& screen, std::span<const PlacedText> lines) {
  for (const PlacedText& line : lines) {
    screen.Locate(line.row, line.column);
    screen.SetColour(line.colour);
    screen.Print(line.text, true);
  }
}

void WriteSquare(screen::Screen& screen, int row, int column) {
  screen.Locate(row, column);
  screen.Print(kBorderSquare, false);
}

void DrawBorder(screen::Screen& screen) {
  screen.SetColour(kBorderColour);
  for (int row = 1; row <= kBorderBottomRow; ++row) {
    WriteSquare(screen, row, 1);
    WriteSquare(screen, row, screen::kColumns - 1);
  }
  for (int column = 1; column < screen::kColumns; column += 2) {
    WriteSquare(screen, 1, column);
    WriteSquare(screen, kBorderBottomRow, column);
  }
}

void DrawMenu(screen::Screen& screen) {
  screen.FillBox(80, 168, 551, 337, 14);
  screen.FillBox(73, 161, 544, 333, 12);
  screen.DrawBox(72, 160, 545, 334, 2);
  screen.DrawBox(335, 180, 510, 320, 2);
  WriteLines(screen, kMenuLines);
  screen.SetColour(kMarkerColour);
  screen.Locate(kFirstItemRow, kMarkerColumn);
  screen.Print(screen::kMenuMarker, false);
}

// Empties the whole buffer, so that no paragraph of an earlier composition shows after the
// end of the next one, also when the menu was reached from inside an editing run.
void StartComposition(Program& program, std::string_view fileName, int lineCount,
                      const EditingRun& runEditor) {
  program.FileName = fileName;
  program.LineCount = lineCount;
  ClearSlots(program, 0, kLastSlot);
  runEditor(program);
}

}  // namespace

void DrawTitleScreen(screen::Screen& screen) {
  screen.FillBox(77, 42, 554, 142, 14);
  screen.FillBox(70, 35, 547, 135, 3);
  screen.DrawBox(69, 34, 548, 136, 5);
  WriteLines(screen, kTitleLines);
  DrawBorder(screen);
  screen.Locate(kBorderBottomRow, 36);
  screen.SetColour(3);
  screen.Print("By Rui", false);
  screen.SetColour(7);
}

void RunMainMenu(Program& program, std::string& menuChoice, const EditingRun& runEditor) {
  do {
    DrawTitleScreen(program.screen);
    DrawMenu(program.screen);
    menuChoice.clear();
    screen::ChooseMenuItem(program.screen, program.keyboard, kItemCount, menuChoice, kMarkerColumn,
                           kFirstItemRow, kRowStep, kMarkerColour);
    program.screen.SetColour(7);
    if (MenuValue(menuChoice) == 1) {
      StartComposition(program, "", program.LineCount, runEditor);
    } else if (MenuValue(menuChoice) == 2) {
      StartComposition(program, kNewCompositionName, kNewCompositionLineCount, runEditor);
    }
  } while (MenuValue(menuChoice) != kItemCount);
}
