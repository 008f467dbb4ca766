#include "commands/printing_screen.h"

#include <cmath>
#include <string_view>

#include "commands/print_stream.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "screen/typed_answer.h"
#include "sjis/message_text.h"

namespace commands {

namespace {

constexpr int kQuestionRow = 19;
constexpr int kQuestionColumn = 10;

constexpr std::string_view kLineWidthPrompt = "D^_^D １行の文字数は";
constexpr std::string_view kLinesPerPagePrompt = "D^_^D １ページは何行";
constexpr std::string_view kPrintQuestion = "いんさつする？(Y/N)";
constexpr std::string_view kPrintingFailed = "P(+_+)P いんさつできなかったよ．";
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

void TellPrintingFailed(program::Program& program) {
  const std::string message = sjis::MessageText(kPrintingFailed);
  screen::WriteAt(program.screen, kQuestionRow, kQuestionColumn, message, false);
  screen::WaitForAnyKey(program.screen, program.keyboard);
  screen::WriteAt(program.screen, kQuestionRow, kQuestionColumn, std::string(message.size(), ' '),
                  false);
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
  if (AnswerYesOrNo(program) && !PrintComposition(program, window)) {
    TellPrintingFailed(program);
  }
  // Each answer's line end scrolled the whole text layer, the editor window with it, so the
  // editor screen is built again on "n" too, at the new width.
  window.RedrawFrom = 1;
  window.EditorRequest = editor::kRestartScreen;
  screen::WriteMessageAt(program.screen, kQuestionRow, kQuestionColumn, kTenBlanks, false);
  screen::ToggleFunctionKeyStrip(program.screen, program.FunctionKeyStrip);
}

}  // namespace commands
