/*
 * Asks before splitting the document's paragraphs into sentences, and tells the user when the
 * split had to stop early.
 */
#include "whole_text/sentence_split_screen.h"

#include "screen/shared_routines.h"
#include "whole_text/dialogue.h"
#include "whole_text/sentence_split.h"

namespace whole_text {

void SplitIntoSentences(program::Program& program) {
  const bool confirmed =
      ConfirmWithEnter(program.screen, program.keyboard, kConfirmationPanel,
                       {{10, "D^_^D  だんらくを文にぶんかいするよ。"},
                        {11, "       もとにもどらないからきをつけて。(^_^;"},
                        {13, "       かくだんらくを文にぶんかいします。"},
                        {14, "       だんらくのけんきゅうにつかってね。"},
                        {16, "　　　 ほんとうにやりますか。やるならリターンキーをおしてね。"},
                        {17, "　　　 やめるときはべつのキーをおしてね。"}});
  // The order of the test matters: without Enter the split is not even called, and the document
  // stays untouched. Past this line the split has returned false.
  if (!confirmed || SplitAtSentenceEnds(program.document)) return;
  // The buffer is full: the text so far is split, the rest stays as it was.
  program.screen.Clear();
  WriteMessages(program.screen, 5,
                {{10, "P(+_+)P  作文がながすぎて、これいじょうぶんかいできないよ。"},
                 {11, "         のこりのだんらくは、そのままにしてあります。"}});
  // Holds the message on the screen, which RunSpecialMenu clears as soon as this returns.
  screen::WaitForAnyKey(program.screen, program.keyboard);
}

}  // namespace whole_text
