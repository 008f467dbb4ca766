#include "files/file_name_entry_screen.h"

#include <string_view>

#include "files/directory_browser_screen.h"
#include "files/file_names.h"
#include "files/run_time_error.h"
#include "screen/colours.h"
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

// The name box's two lines, the second a pixel left of the first and a pixel inside it above and
// below.
constexpr screen::PixelBox kNameBoxFirstLine{239, 239, 571, 317};
constexpr screen::PixelBox kNameBoxSecondLine{238, 240, 570, 316};
// The directory browser's frame, four lines each a pixel inside the one before.
constexpr screen::PixelBox kBrowserFrame{12, 47, 153, 317};
constexpr int kBrowserFrameColours[] = {screen::kBlue, screen::kWhite, screen::kCyan,
                                        screen::kBlue};

void DrawNameBox(screen::Screen& screen) {
  screen.DrawBox(kNameBoxFirstLine, screen::kGreen);
  screen.DrawBox(kNameBoxSecondLine, screen::kYellow);
}

void DrawBrowserFrame(screen::Screen& screen) {
  int inset = 0;
  for (const int colour : kBrowserFrameColours) {
    screen.DrawBox({kBrowserFrame.x1 + inset, kBrowserFrame.y1 + inset, kBrowserFrame.x2 - inset,
                    kBrowserFrame.y2 - inset},
                   colour);
    ++inset;
  }
}

}  // namespace

std::optional<std::string> EnterFileName(program::Program& program, int& existingFile,
                                         bool afterError) {
  screen::Screen& screen = program.screen;
  screen::WriteAt(screen, kAboveTheBox, std::string(60, ' '), false);
  DrawNameBox(screen);
  for (;;) {
    std::string typed;
    do {
      screen::WriteAt(screen, kAbovePrompt, std::string(35, ' '), true);
      screen::WriteMessageAt(screen, kNamePromptPlace, kNamePrompt, false);
      screen::WriteAt(screen, kNameAnswer, std::string(20, ' '), false);
      screen.Locate(kNameAnswer.row, kNameAnswer.column);
      std::optional<std::string> answer = screen::AskTypedTextOrLeave(screen, program.keyboard, "");
      if (!answer) return std::nullopt;
      // With the input method on, "a:" comes as "あ：".
      typed = WithHalfWidthDrive(std::move(*answer));
    } while (typed.size() < 2 || typed[1] != ':');
    screen::WriteAt(screen, kBelowTheBox, std::string(65, ' '), false);
    std::optional<std::string> name =
        BrowseFiles(program, CompleteFileName(std::move(typed)), existingFile, afterError);
    if (name) return std::move(*name);
    afterError = false;  // the listing has seen it
  }
}

std::optional<std::string> BrowseFiles(program::Program& program, std::string pattern,
                                       int& existingFile, bool afterError) {
  screen::Screen& screen = program.screen;
  // Must stand before the first listing: while it lives, a missing disk is told and the search
  // just ends, whereas without an armed handler the program would end. Its destructor disarms on
  // each way out.
  const ArmedErrorHandler armed(program);
  DrawBrowserFrame(screen);
  for (;;) {
    // Clears rows 2 to 16, from the pattern's row to one below the list, so a shorter listing
    // shows nothing of the one before.
    for (int row = kPatternPlace.row; row <= kListTopRow + kListRows; ++row) {
      screen::WriteAt(screen, row, 1, std::string(kListWidth, ' '), false);
    }
    int selection = 0;
    // Keeps the pattern up to and including its last backslash: "a:\SUB\*.*" has it at index 6 and
    // becomes "a:\SUB\". OpenEntry appends the chosen entry to this.
    std::string directoryPart = pattern;
    if (const std::size_t cut = LastBackslashBefore(pattern, pattern.size());
        cut != std::string::npos) {
      directoryPart.resize(cut + 1);
    }
    const DirectoryListing listing = ListMatchingFiles(program, pattern, existingFile, afterError);
    afterError = false;
    if (listing.count == 0) {
      // A pattern with "*" cannot be the name of a new file, so it is not returned even when new
      // names are accepted.
      if (existingFile == 0 && pattern.find('*') == std::string::npos) return pattern;  // new
      return std::nullopt;
    }
    screen::WriteAt(screen, kPatternPlace, pattern, false);
    // Blanks cover the rest of a longer pattern shown before. The size test keeps the unsigned
    // subtraction from wrapping round to a huge count.
    screen.Print(std::string(pattern.size() < 79 ? 79 - pattern.size() : 0, ' '), false);
    for (int k = 0; k < listing.count && k < kListRows; ++k) {
      screen::WriteAt(screen, kListTopRow + k, kListNameColumn,
                      listing.names[static_cast<std::size_t>(k)], true);
    }
    // Written last, so the cursor stands just below the top row, which matches `selection` 0 when
    // the key loop starts.
    screen::WriteAt(screen, kListTopRow, kListMarkerColumn, screen::kMenuMarker, true);
    switch (BrowserKeyLoop(program, directoryPart, listing, selection)) {
      case Browsed::kEnteredDirectory:
        // The next round lists the entered directory from its first entry, since `selection` is
        // set anew.
        pattern = std::move(directoryPart);
        break;
      case Browsed::kPicked:
        return directoryPart;
      case Browsed::kLeft:
        return std::nullopt;
    }
  }
}

}  // namespace files
