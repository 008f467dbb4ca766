#include "commands/word_occurrences_screen.h"

#include "commands/word_occurrences.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "screen/typed_answer.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"

namespace commands {

namespace {

// The question, and the answer after it, on the bottom row; the line end after the answer
// scrolls the question up a row.
constexpr screen::Place kQuestion{19, 5};

}  // namespace

void CountWord(program::Program& program, std::string& searchWord) {
  screen::Screen& screen = program.screen;
  screen::ToggleFunctionKeyStrip(screen, program.FunctionKeyStrip);
  screen.Locate(kQuestion.row, kQuestion.column);
  searchWord =
      screen::AskTypedText(screen, program.keyboard, sjis::MessageText("さがすことばはなんですか"));
  screen::WriteAt(screen, kQuestion.row - 1, kQuestion.column, std::string(58, ' '), false);
  const long long count = CountOccurrences(program.document, searchWord);
  screen::WriteAt(screen, kQuestion,
                  sjis::MessageText("「") + searchWord + sjis::MessageText("」は") +
                      sjis::StandaloneNumberText(static_cast<double>(count)) +
                      sjis::MessageText("ありました。"),
                  false);
  screen::WaitForAnyKey(screen, program.keyboard);
  screen::WriteAt(screen, kQuestion, std::string(48, ' '), false);
  screen::ToggleFunctionKeyStrip(screen, program.FunctionKeyStrip);
}

}  // namespace commands
