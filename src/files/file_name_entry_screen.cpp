#include "files/file_name_entry_screen.h"

#include <string_view>

#include "files/directory_browser_screen.h"
#include "files/file_names.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "screen/typed_answer.h"
#include "sjis/sjis.h"

namespace files {

namespace {

// The name box in the middle of the screen: the line above it, the prompt and the answer, and
// the line of the any-key prompt below it, each blanked or written from its place.
constexpr screen::Place kAboveTheBox{13, 22};
constexpr screen::Place kAbovePrompt{13, 35};
constexpr screen::Place kNamePromptPlace{14, 34};
constexpr screen::Place kNameAnswer{15, 52};
constexpr screen::Place kBelowTheBox{17, 15};

constexpr std::string_view kNamePrompt = "作文のなまえ（a:のようにﾄﾞﾗｲﾌﾞを指定）";

void DrawNameBox(screen::Screen& screen) {
  screen.DrawBox(239, 239, 571, 317, 2);
  screen.DrawBox(238, 240, 570, 316, 6);
}

void DrawBrowserFrame(screen::Screen& screen) {
  screen.DrawBox(12, 47, 153, 317, 1);
  screen.DrawBox(13, 48, 152, 316, 7);
  screen.DrawBox(14, 49, 151, 315, 3);
  screen.DrawBox(15, 50, 150, 314, 1);
}

}  // namespace

void EnterFileName(program::Program& program, std::string& name, int& existingFile) {
  screen::Screen& screen = program.screen;
  screen::WriteAt(screen, kAboveTheBox, std::string(60, ' '), false);
  DrawNameBox(screen);
  do {
    do {
      screen::WriteAt(screen, kAbovePrompt, std::string(35, ' '), true);
      screen::WriteMessageAt(screen, kNamePromptPlace, kNamePrompt, false);
      screen::WriteAt(screen, kNameAnswer, std::string(20, ' '), false);
      screen.Locate(kNameAnswer.row, kNameAnswer.column);
      name = screen::AskTypedText(screen, program.keyboard, "");
    } while (name.size() < 2 || name[1] != ':');
    screen::WriteAt(screen, kBelowTheBox, std::string(65, ' '), false);
    name = CompleteFileName(std::move(name));
    BrowseFiles(program, name, existingFile);
  } while (name.empty());
}

void BrowseFiles(program::Program& program, std::string& name, int& existingFile) {
  screen::Screen& screen = program.screen;
  program.ErrorHandlerArmed = true;
  DrawBrowserFrame(screen);
  int browseFlag = 1;
  while (browseFlag == 1) {
    DirectoryListing listing;
    for (int row = kPatternPlace.row; row <= kListTopRow + kListRows; ++row) {
      screen::WriteAt(screen, row, 1, std::string(kListWidth, ' '), false);
    }
    int selection = 0;
    const std::string pattern = name;
    if (const std::size_t cut = LastBackslashBefore(name, name.size()); cut != std::string::npos) {
      name.resize(cut + 1);
    }
    ListMatchingFiles(program, pattern, listing, existingFile);
    if (listing.count == 0) {
      if (existingFile == 0 && pattern.find('*') == std::string::npos) {
        name = pattern;  // a new name: the handler stays armed for its creation
        return;
      }
      name.clear();
      program.ErrorHandlerArmed = false;
      return;
    }
    screen::WriteAt(screen, kPatternPlace, pattern, false);
    screen.Print(std::string(pattern.size() < 79 ? 79 - pattern.size() : 0, ' '), false);
    for (int k = 0; k < listing.count && k < kListRows; ++k) {
      screen::WriteAt(screen, kListTopRow + k, kListNameColumn,
                      listing.names[static_cast<std::size_t>(k)], true);
    }
    screen::WriteAt(screen, kListTopRow, kListMarkerColumn, screen::kMenuMarker, true);
    BrowserKeyLoop(program, name, listing, selection, browseFlag);
  }
  program.ErrorHandlerArmed = false;
}

}  // namespace files
