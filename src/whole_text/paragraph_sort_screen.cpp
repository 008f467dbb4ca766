/*
 * Shows the warning for the paragraph sort, sorts the document if Enter is pressed, and then
 * tidies the leading empty lines whatever the answer was.
 */
#include "whole_text/paragraph_sort_screen.h"

#include "whole_text/dialogue.h"
#include "whole_text/paragraph_sort.h"

namespace whole_text {

void SortParagraphs(program::Program& program) {
  const bool confirmed = ConfirmWithEnter(
      program.screen, program.keyboard, kConfirmationPanel,
      {{10, "D^_^D  だんらくをならべかえるよ。"},
       {11, "       もとにもどらないからきをつけて。(^_^;"},
       {13, "       だんらくのあたまのもじで、５０おんじゅんにします。"},
       {14, "       だんらくのあたまにすう字をかいておくと、すう字のじゅんになります。"},
       {16, "　　　 ほんとうにやりますか。やるならリターンキーをおしてね。"},
       {17, "　　　 やめるときはべつのキーをおしてね。"}});
  if (confirmed) SortByFirstCharacter(program.document);
  // Has to follow the sort, which brings empty lines to the front.
  MoveLeadingEmptyLinesBehind(program.document);
}

}  // namespace whole_text
