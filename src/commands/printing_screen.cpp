#include "commands/printing_screen.h"

#include <cmath>
#include <string_view>

#include "commands/print_stream.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "screen/typed_answer.h"
#include "sjis/message_text.h"
#include "sjis/sjis.h"

namespace commands {

namespace {

constexpr int kQuestionRow = 19;
constexpr int kQuestionColumn = 10;

constexpr std::string_view kLineWidthPrompt = "D^_^D １行の文字数は";
constexpr std::string_view kLinesPerPagePrompt = "D^_^D １ページは何行";
constexpr std::string_view kPrintQuestion = "いんさつする？(Y/N)";
constexpr std::string_view kPrintingFailed = "P(+_+)P いんさつできなかったよ．";
constexpr std::string_view kSentToPrinter = "D(^_^)D プリンターでいんさつしたよ．";
constexpr std::string_view kFileMadeBefore = "D(^_^)D いんさつは ";
constexpr std::string_view kFileMadeAfter = " にできたよ．";
// The width of the question.
constexpr std::string_view kTenBlanks = "　　　　　　　　　　";
constexpr std::string_view kLinesPerPageBlank = "　　　　         　　　　　　";
constexpr std::string_view kQuestionRowBlank = "　　　　　　　　　　  ";

// Asks on row 19 until a whole number from 1 to `largest` is typed. The line end after each
// answer scrolls the question up to row 18, where `blank` covers it.
int AskSetting(program::Program& program, std::string_view prompt, std::string_view blank,
               int largest) {
  for (;;) {
    program.screen.Locate(kQuestionRow, kQuestionColumn);
    const double answer =
        screen::AskTypedNumber(program.screen, program.keyboard, sjis::MessageText(prompt));
    screen::WriteMessageAt(program.screen, kQuestionRow - 1, kQuestionColumn, blank, false);
    if (answer >= 1 && answer <= largest && answer == std::floor(answer)) {
      return static_cast<int>(answer);
    }
  }
}

// Whether the key is Y or y; keys other than Y, y, N and n are read over.
bool AnswerYesOrNo(program::Program& program) {
  screen::ExpectKeys(program.screen, program.keyboard);
  for (;;) {
    const std::string key = program.keyboard.ReadKey();
    if (key == "Y" || key == "y") return true;
    if (key == "N" || key == "n") return false;
  }
}

// One line on the question's row until a key is pressed; one too long for its place starts
// further left.
void Tell(program::Program& program, const std::string& message) {
  const int room = screen::kColumns - kQuestionColumn;
  const int column = static_cast<int>(message.size()) <= room ? kQuestionColumn : 1;
  screen::WriteAt(program.screen, kQuestionRow, column, message, false);
  screen::WaitForAnyKey(program.screen, program.keyboard);
  screen::WriteAt(program.screen, kQuestionRow, column, std::string(message.size(), ' '), false);
}

// The file's path cut from the left, behind "…", until the line fits the row's 79 columns.
std::string FittingPath(std::string_view path, std::size_t room) {
  if (path.size() <= room) return std::string(path);
  const std::string ellipsis = sjis::MessageText("…");
  std::size_t start = 0;
  while (start < path.size() && path.size() - start + ellipsis.size() > room) {
    start = sjis::NextChar(path, start);
  }
  return ellipsis + std::string(path.substr(start));
}

// Where the printout went, when the printer says.
void TellWherePrinted(program::Program& program) {
  const platform::PrintoutPlace place = program.printer.LastPrintout();
  switch (place.kind) {
    case platform::PrintoutPlace::Kind::Printer:
      Tell(program, sjis::MessageText(kSentToPrinter));
      break;
    case platform::PrintoutPlace::Kind::File: {
      const std::string before = sjis::MessageText(kFileMadeBefore);
      const std::string after = sjis::MessageText(kFileMadeAfter);
      const std::size_t room = screen::kColumns - 1 - before.size() - after.size();
      Tell(program, before + FittingPath(place.file, room) + after);
      break;
    }
    case platform::PrintoutPlace::Kind::Untold:
      break;
  }
}

}  // namespace

void AskPrintSettings(program::Program& program, editor::EditorWindow& window) {
  screen::ToggleFunctionKeyStrip(program.screen, program.FunctionKeyStrip);
  window.LineWidth = AskSetting(program, kLineWidthPrompt, kTenBlanks, kMaxPrintLineWidth);
  window.LinesPerPage =
      AskSetting(program, kLinesPerPagePrompt, kLinesPerPageBlank, kMaxLinesPerPage);
}

bool PrintComposition(program::Program& program, const editor::EditorWindow& window) {
  program.printer.BeginJob();
  program.printer.Send(PrintStream(program.document, window.LineWidth, window.LinesPerPage));
  return program.printer.EndJob();
}

void RunPrintCommand(program::Program& program, editor::EditorWindow& window) {
  AskPrintSettings(program, window);
  screen::WriteMessageAt(program.screen, kQuestionRow, kQuestionColumn, kPrintQuestion, false);
  screen::WriteMessageAt(program.screen, kQuestionRow - 1, kQuestionColumn, kQuestionRowBlank,
                         false);
  if (AnswerYesOrNo(program)) {
    if (PrintComposition(program, window)) {
      TellWherePrinted(program);
    } else {
      Tell(program, sjis::MessageText(kPrintingFailed));
    }
  }
  // Each answer's line end scrolled the whole text layer, the editor window with it, so the
  // editor screen is built again on "n" too, at the new width.
  window.RedrawFrom = 1;
  window.EditorRequest = editor::kRestartScreen;
  screen::WriteMessageAt(program.screen, kQuestionRow, kQuestionColumn, kTenBlanks, false);
  screen::ToggleFunctionKeyStrip(program.screen, program.FunctionKeyStrip);
}

}  // namespace commands
