#include "files/close_composition_screen.h"

#include <string_view>

#include "files/composition_file.h"
#include "files/file_name_entry_screen.h"
#include "platform/disk.h"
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

std::string AskChoice(program::Program& program) {
  screen::Screen& screen = program.screen;
  screen.SetMode(0, 3, 1, 1);
  std::string choice;
  screen.Clear();
  screen.DrawBox(180, 15, 480, 90, 5);
  screen::WriteAt(screen, 2, 30, kQuestionMark, true);
  screen::WriteMessageAt(screen, 3, 30, kEnding, true);
  screen::WriteMessageAt(screen, 4, 30, kSaveQuestion, true);
  screen.FillBox(187, 112, 487, 225, 14);
  screen.FillBox(180, 105, 480, 218, 6);
  for (int i = 0; i < 4; ++i) {
    screen.SetColour(i < 2 ? 1 : 4);
    screen::WriteMessageAt(screen, 7 + i, 25, kChoices[i], true);
  }
  screen.SetColour(1);
  screen::WriteAt(screen, 7, 56, screen::kMenuMarker, false);
  screen::ChooseMenuItem(screen, program.keyboard, 4, choice, 56, 7, 1, 1);
  screen.SetColour(7);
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
    default:
      return kBadName;
  }
}

void TellNotSaved(program::Program& program, int code) {
  screen::Screen& screen = program.screen;
  screen.Clear();
  screen::WriteMessageAt(screen, 9, 25, kNotSaved, true);
  screen::WriteMessageAt(screen, 11, 33, ReasonNotSaved(code), true);
  screen::WriteMessageAt(screen, 12, 33, kStillHere, true);
  screen::WaitForAnyKey(screen, program.keyboard);
}

}  // namespace

int SaveOrRename(program::Program& program, const std::string& choice) {
  if (choice.starts_with('1')) return SaveComposition(program, program.FileName);
  if (choice.starts_with('2')) {
    screen::Screen& screen = program.screen;
    screen::WriteMessageAt(screen, 18, 33, kCurrentNameOpen, false);
    screen.Print(program.FileName, false);
    screen.Print(sjis::MessageText(kCurrentNameClose), true);
    std::string newName;
    int existingFile = 0;
    EnterFileName(program, newName, existingFile);
    const int code = SaveComposition(program, newName);
    if (code == platform::kDiskOk) program.FileName = std::move(newName);
    return code;
  }
  return platform::kDiskOk;
}

Closing CloseComposition(program::Program& program) {
  for (;;) {
    const std::string choice = AskChoice(program);
    switch (choice.empty() ? 0 : choice.front() - '0') {
      case 1:
      case 2:
        if (const int code = SaveOrRename(program, choice); code != platform::kDiskOk) {
          TellNotSaved(program, code);
          continue;  // back to the dialogue
        }
        if (choice.front() == '1') return Closing::kEndRun;
        program.screen.Clear();
        return Closing::kBackToComposition;
      case 3:
        return Closing::kEndRun;
      default:
        program.screen.Clear();
        return Closing::kBackToComposition;
    }
  }
}

}  // namespace files
