/*
 * Runs the closing dialogue as a loop: it draws four choices, reads one and acts on it, returning
 * once window.EditorRequest says whether the editor run ends or its screen restarts. RunEditor's
 * loops test that request, so each way out must leave it set. SaveOrRename does the disk work and
 * hands back the disk's code; a code other than kDiskOk is explained by TellNotSaved and the
 * dialogue is drawn afresh.
 */
#include "files/close_composition.h"

#include <string_view>

#include "files/composition_file.h"
#include "files/file_name_entry.h"
#include "platform/disk.h"
#include "screen/shared_routines.h"

namespace {

constexpr char kQuestionMark[] = "    ? ";
// Shift-JIS bytes, with the literal cut before a second byte such as B: a hex escape takes in
// every hex digit that follows, so \x81B in one piece would be read as a single escape.
constexpr char kEnding[] =
    " D(^_^)D  \x8d\xec\x95\xb6\x82\xf0\x82\xa8\x82\xed\x82\xe8\x82\xdc\x82\xb7\x81"
    "B";  // " D(^_^)D  作文をおわります。"
constexpr char kSaveQuestion[] =
    "          \x82\xab\x82\xeb\x82\xad\x82\xb5\x82\xdc\x82\xb7\x82\xa9 \x81H";  // " きろくしますか
                                                                                 // ？"
constexpr const char* kChoices[] = {
    "   \x82\xab  \x82\xeb  \x82\xad  \x82\xb7  \x82\xe9 \xa5\xa5\xa5 1",  // "   き  ろ  く  す  る
                                                                           // ･･･ 1"
    "   \x96\xbc  \x91O \x82\xf0 \x82\xa9 \x82\xa6 \x82\xe9 \xa5\xa5\xa5 2",  // "   名  前 を か え
                                                                              // る ･･･ 2"
    "   \x82\xb7      \x82\xc4      \x82\xe9 \xa5\xa5\xa5 3",  // "   す      て      る ･･･ 3"
    "   \x82\xe0      \x82\xc7      \x82\xe9 \xa5\xa5\xa5 4",  // "   も      ど      る ･･･ 4"
};
constexpr char kCurrentNameOpen[] =
    "\x81i\x82\xa2\x82\xdc\x82\xcc\x82\xc8\x82\xdc\x82\xa6\x81@\x81@ ";  // "（いまのなまえ　　 "
constexpr char kCurrentNameClose[] = " \x81j";                           // " ）"

constexpr char kNotSaved[] =
    "P(+_+)P \x82\xab\x82\xeb\x82\xad\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82"
    "\xbd\x81"
    "B";  // "P(+_+)P きろくできませんでした。"
constexpr char kDiskFull[] =
    "\x83"
    "f\x83"
    "B\x83X\x83N\x82\xaa\x82\xa2\x82\xc1\x82\xcf\x82\xa2\x82\xc5\x82\xb7\x81"
    "B";  // "ディスクがいっぱいです。"
constexpr char kWriteProtected[] =
    "\x82\xa9\x82\xab\x82\xb1\x82\xdd\x82\xaa\x82\xc5\x82\xab\x82\xc8\x82\xa2\x83"
    "f\x83"
    "B\x83X\x83N\x82\xc5\x82\xb7\x81"
    "B";  // "かきこみができないディスクです。"
constexpr char kNoDisk[] =
    "\x83t\x83\x8d\x83"
    "b\x83s\x81[\x83"
    "f\x83"
    "B\x83X\x83N\x82\xf0\x82\xa2\x82\xea\x82\xc4"
    "\x82\xcb\x81"
    "B";  // "フロッピーディスクをいれてね。"
constexpr char kBadName[] =
    "\x83t\x83@\x83"
    "C\x83\x8b\x82\xcc\x96\xbc\x91O\x82\xaa\x82\xd6\x82\xf1\x82\xbe\x82\xbc\x81"
    "I";  // "ファイルの名前がへんだぞ！"
constexpr char kStillHere[] =
    "\x8d\xec\x95\xb6\x82\xcd\x82\xab\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1\x81"
    "B";  // "作文はきえていません。"

void WriteAt(screen::Screen& screen, int row, int column, std::string_view text, bool endLine) {
  screen.Locate(row, column);
  screen.Print(text, endLine);
}

std::string AskChoice(Program& program) {
  screen::Screen& screen = program.screen;
  screen.SetMode(0, 3, 1, 1);
  std::string choice;
  screen.Clear();
  screen.DrawBox(180, 15, 480, 90, 5);
  WriteAt(screen, 2, 30, kQuestionMark, true);
  WriteAt(screen, 3, 30, kEnding, true);
  WriteAt(screen, 4, 30, kSaveQuestion, true);
  // The shadow goes first, 7 pixels right of and below the panel (187 against 180, 112 against
  // 105), so the panel painted next leaves only its right and bottom edges showing.
  screen.FillBox(187, 112, 487, 225, 14);
  screen.FillBox(180, 105, 480, 218, 6);
  for (int i = 0; i < 4; ++i) {
    screen.SetColour(i < 2 ? 1 : 4);
    WriteAt(screen, 7 + i, 25, kChoices[i], true);
  }
  screen.SetColour(1);
  // Drawn at column 56, row 7, the same place passed to ChooseMenuItem, so that the marker starts
  // beside the first choice.
  WriteAt(screen, 7, 56, screen::kMenuMarker, false);
  screen::ChooseMenuItem(screen, program.keyboard, 4, choice, 56, 7, 1, 1);
  screen.SetColour(7);
  return choice;
}

// Codes without a case of their own fall to the file name message, so a new disk code needs a case
// here to be told apart.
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

void TellNotSaved(Program& program, int code) {
  screen::Screen& screen = program.screen;
  screen.Clear();
  WriteAt(screen, 9, 25, kNotSaved, true);
  WriteAt(screen, 11, 33, ReasonNotSaved(code), true);
  WriteAt(screen, 12, 33, kStillHere, true);
  screen::WaitForAnyKey(screen, program.keyboard);
}

}  // namespace

int SaveOrRename(Program& program, const std::string& choice, EditorWindow& window) {
  if (choice.starts_with('1')) {
    const int code = SaveComposition(program, program.FileName);
    // Set only after a successful save: on failure the request stays as it was and
    // CloseComposition asks again.
    if (code == platform::kDiskOk) window.EditorRequest = kEndRun;
    return code;
  }
  if (choice.starts_with('2')) {
    screen::Screen& screen = program.screen;
    screen.Locate(18, 33);
    screen.Print(kCurrentNameOpen, false);
    screen.Print(program.FileName, false);
    screen.Print(kCurrentNameClose, true);
    // The new name stays in a local until the save succeeds, so a failed try leaves
    // program.FileName as it was for choice 1.
    std::string newName;
    int existingFile = 0;
    EnterFileName(program, newName, existingFile);
    const int code = SaveComposition(program, newName);
    if (code == platform::kDiskOk) program.FileName = std::move(newName);
    return code;
  }
  return platform::kDiskOk;
}

void CloseComposition(Program& program, EditorWindow& window) {
  for (;;) {
    const std::string choice = AskChoice(program);
    // The first character as a number: '3' gives 3, while an empty choice gives 0 and lands in the
    // default branch with '4', which saves nothing.
    switch (choice.empty() ? 0 : choice.front() - '0') {
      case 1:
      case 2:
        if (const int code = SaveOrRename(program, choice, window); code != platform::kDiskOk) {
          TellNotSaved(program, code);
          continue;  // back to the dialogue
        }
        // Choice 1 had its request set inside SaveOrRename; choice 2 gets it here.
        if (choice.front() == '2') {
          window.EditorRequest = kRestartScreen;
          program.screen.Clear();
        }
        return;
      case 3:
        window.EditorRequest = kEndRun;
        return;
      default:
        window.EditorRequest = kRestartScreen;
        program.screen.Clear();
        return;
    }
  }
}
