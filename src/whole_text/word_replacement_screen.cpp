/*
 * Asks for a word and its replacement, shows the pair back as a sentence, and starts over until
 * Enter confirms it. Only then does the pair go to ReplaceEverywhere, which changes the document
 * in place, so nothing typed before Enter touches the text. An empty first word confirmed with
 * Enter changes nothing.
 */
#include "whole_text/word_replacement_screen.h"

#include <string>

#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "screen/typed_answer.h"
#include "sjis/message_text.h"
#include "whole_text/dialogue.h"
#include "whole_text/word_replacement.h"

namespace whole_text {

namespace {

// The two words asked on one row, then the check of them on the rows below, to the last row of
// the panel.
constexpr screen::Place kWordsQuestion{14, 5};
constexpr int kLastAnswerRow = 17;
constexpr PanelEnd kPanel{410, 240};

}  // namespace

void ReplaceWord(program::Program& program) {
  screen::Screen& screen = program.screen;
  screen.Clear();
  DrawPanel(screen, kPanel);
  WriteMessages(screen, 5,
                {{10, "D^_^D  ことばをおきかえるよ。"},
                 {11, "       もとにもどらないから、きをつけて。(^_^;"}});
  std::string oldWord;
  std::string newWord;
  do {
    // Any key but Enter leads back here: the last round's sentence and key hints on rows 14 to 17
    // go, while the heading on rows 10 and 11 stays.
    screen::ClearRows(screen, kWordsQuestion.row, kLastAnswerRow);
    screen.Locate(kWordsQuestion.row, kWordsQuestion.column);
    oldWord =
        screen::AskTypedText(screen, program.keyboard, sjis::MessageText("なんということばを"));
    // Both questions share one place, so 29 blanks from column 5 wipe the first question and its
    // answer before the second is asked.
    screen::WriteAt(screen, kWordsQuestion, std::string(29, ' '), false);
    screen.Locate(kWordsQuestion.row, kWordsQuestion.column);
    newWord =
        screen::AskTypedText(screen, program.keyboard, sjis::MessageText("なんということばに"));
    screen.Locate(kWordsQuestion.row + 1, kWordsQuestion.column);
    screen.Print(sjis::MessageText("「") + oldWord + sjis::MessageText("」を、「") + newWord +
                     sjis::MessageText("」にします。いいですか？"),
                 true);
    WriteMessages(screen, 5,
                  {{16, "もしよかったらリターンキーをおしてね。"},
                   {17, "ちがうときはべつのキーをおしてね。"}});
  } while (!EndsWithEnter(screen::WaitForKey(screen, program.keyboard)));
  // False means that a paragraph or the document would have grown too long. The text is then
  // unchanged, and the bell is the only sign of it.
  if (!ReplaceEverywhere(program.document, oldWord, newWord)) program.screen.Bell();
}

}  // namespace whole_text
