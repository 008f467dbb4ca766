#include "commands/word_occurrences_screen.h"

#include "commands/word_occurrences.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "screen/typed_answer.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"

namespace commands {

void CountWord(program::Program& program, std::string& searchWord) {
  screen::Screen& screen = program.screen;
  screen::ToggleFunctionKeyStrip(screen, program.FunctionKeyStrip);
  screen.Locate(19, 5);
  // The line end after the answer scrolls the question up to row 18.
  searchWord =
      screen::AskTypedText(screen, program.keyboard, sjis::MessageText("さがすことばはなんですか"));
  screen::WriteAt(screen, 18, 5, std::string(58, ' '), false);
  const long long count = CountOccurrences(program.document, searchWord);
  screen::WriteAt(screen, 19, 5,
                  sjis::MessageText("「") + searchWord + sjis::MessageText("」は") +
                      sjis::StandaloneNumberText(static_cast<double>(count)) +
                      sjis::MessageText("ありました。"),
                  false);
  screen::WaitForAnyKey(screen, program.keyboard);
  screen::WriteAt(screen, 19, 5, std::string(48, ' '), false);
  screen::ToggleFunctionKeyStrip(screen, program.FunctionKeyStrip);
}

}  // namespace commands
