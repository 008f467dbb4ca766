#include "files/close_composition_screen.h"

#include <optional>
#include <string_view>

#include "files/composition_file.h"
#include "files/composition_origin.h"
#include "files/file_name_entry_screen.h"
#include "platform/disk.h"
#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"

namespace files {

namespace {

constexpr char kQuestionMark[] = "    ? ";
constexpr std::string_view kEnding = " D(^_^)D  作文をおわります。";
constexpr std::string_view kSaveQuestion = "          きろくしますか ？";
constexpr std::string_view kChoices[] = {
    "   き  ろ  く  す  る ･･･ 1",
    "   名  前 を か え る ･･･ 2",
    "   す      て      る ･･･ 3",
    "   も      ど      る ･･･ 4",
};
constexpr std::string_view kCurrentNameOpen = "（いまのなまえ　　 ";
constexpr std::string_view kCurrentNameClose = " ）";

constexpr std::string_view kNotSaved = "P(+_+)P きろくできませんでした。";
constexpr std::string_view kDiskFull = "ディスクがいっぱいです。";
constexpr std::string_view kWriteProtected = "かきこみができないディスクです。";
constexpr std::string_view kNoDisk = "フロッピーディスクをいれてね。";
constexpr std::string_view kBadName = "ファイルの名前がへんだぞ！";
constexpr std::string_view kStillHere = "作文はきえていません。";
constexpr std::string_view kTooLong = "ながすぎて、つぎにひらけなくなります。";

// The question mark, the ending and the question on the three rows from here, in their frame.
constexpr screen::Place kQuestion{2, 30};
constexpr screen::PixelBox kQuestionFrame{180, 15, 480, 90};
constexpr int kChoiceColumn = 25;
constexpr screen::MenuLayout kMenu{.itemCount = 4,
                                   .markerColumn = 56,
                                   .firstItemRow = 7,
                                   .rowStep = 1,
                                   .markerColour = screen::kBlue};
// The choices' panel and its shadow.
constexpr screen::PixelBox kChoicesShadow{187, 112, 487, 225};
constexpr screen::PixelBox kChoicesPanel{180, 105, 480, 218};
// Why the save failed: the heading, then the reason and the comfort on two rows from here.
constexpr screen::Place kNotSavedHeading{9, 25};
constexpr screen::Place kNotSavedReason{11, 33};
constexpr screen::Place kCurrentName{18, 33};
// The line above it, saying why choice 1 asks a new name instead of saving.
constexpr screen::Place kWhyANewName{17, 30};

int AskChoice(program::Program& program) {
  screen::Screen& screen = program.screen;
  ClearDialoguePage(screen);
  screen.DrawBox(kQuestionFrame, screen::kMagenta);
  screen::WriteAt(screen, kQuestion, kQuestionMark, true);
  screen::WriteMessageAt(screen, kQuestion.row + 1, kQuestion.column, kEnding, true);
  screen::WriteMessageAt(screen, kQuestion.row + 2, kQuestion.column, kSaveQuestion, true);
  screen.FillBox(kChoicesShadow, screen::kDarker + screen::kYellow);
  screen.FillBox(kChoicesPanel, screen::kYellow);
  for (int item = 1; item <= kMenu.itemCount; ++item) {
    // Keeping the composition in blue, leaving it in red.
    screen.SetColour(item <= 2 ? screen::kBlue : screen::kRed);
    screen::WriteMessageAt(screen, kMenu.ItemRow(item), kChoiceColumn, kChoices[item - 1], true);
  }
  screen.SetColour(kMenu.markerColour);
  screen::WriteAt(screen, kMenu.ItemRow(1), kMenu.markerColumn, screen::kMenuMarker, false);
  const int choice = screen::ChooseMenuItem(screen, program.keyboard, kMenu);
  screen.SetColour(screen::kWhite);
  return choice;
}

std::string_view ReasonNotSaved(int code) {
  switch (code) {
    case platform::kDiskFull:
      return kDiskFull;
    case platform::kWriteProtected:
      return kWriteProtected;
    case platform::kDiskNotReady:
      return kNoDisk;
    case kTooLongToOpenAgain:
      return kTooLong;
    default:
      return kBadName;
  }
}

void TellNotSaved(program::Program& program, int code) {
  screen::Screen& screen = program.screen;
  screen.Clear();
  screen::WriteMessageAt(screen, kNotSavedHeading, kNotSaved, true);
  screen::WriteMessageAt(screen, kNotSavedReason, ReasonNotSaved(code), true);
  screen::WriteMessageAt(screen, kNotSavedReason.row + 1, kNotSavedReason.column, kStillHere, true);
  screen::WaitForAnyKey(screen, program.keyboard);
}

// Asks a new name, as choice 2 does, and saves under it; the name is kept when the save works.
// The disk's code; nullopt when the child left the name's question.
std::optional<int> SaveUnderNewName(program::Program& program) {
  screen::Screen& screen = program.screen;
  screen::WriteMessageAt(screen, kCurrentName, kCurrentNameOpen, false);
  screen.Print(program.FileName, false);
  screen.Print(sjis::MessageText(kCurrentNameClose), true);
  int existingFile = 0;
  std::optional<std::string> newName = EnterFileName(program, existingFile);
  if (!newName) return std::nullopt;
  const int code = SaveComposition(program, *newName);
  if (code == platform::kDiskOk) program.FileName = std::move(*newName);
  return code;
}

}  // namespace

void ClearDialoguePage(screen::Screen& screen) {
  screen.SetMode(0, 3, 1, 1);
  screen.Clear();
}

std::optional<int> SaveOrRename(program::Program& program, int choice) {
  if (choice == 1) {
    const OwnSave saved = SaveOverItsOwnFile(program);
    if (saved.code != platform::kFileExists) return saved.code;
    // The file is not this composition's as it was read: a new name, so that both stay.
    screen::WriteMessageAt(program.screen, kWhyANewName, WhyANewName(saved.check), false);
    return SaveUnderNewName(program);
  }
  if (choice == 2) return SaveUnderNewName(program);
  return platform::kDiskOk;
}

Closing CloseComposition(program::Program& program) {
  for (;;) {
    const int choice = AskChoice(program);
    switch (choice) {
      case 1:
      case 2: {
        const std::optional<int> code = SaveOrRename(program, choice);
        if (!code) continue;  // the name's question left: back to the dialogue
        if (*code != platform::kDiskOk) {
          TellNotSaved(program, *code);
          continue;  // back to the dialogue
        }
        if (choice == 1) return Closing::kEndRun;  // also when it was saved under a new name
        program.screen.Clear();
        return Closing::kBackToComposition;
      }
      case 3:
        return Closing::kEndRun;
      default:
        program.screen.Clear();
        return Closing::kBackToComposition;
    }
  }
}

}  // namespace files
