/*
 * Asks for confirmation on a panel and then reorders the program's paragraphs: the sort depends on
 * the answer, the move of the leading empty lines does not.
 */
#include "special/dialogue.h"
#include "special/paragraph_sort.h"
#include "special/special_operations.h"

void SortParagraphs(Program& program) {
  const bool confirmed = ConfirmWithEnter(
      program.screen, program.keyboard, 410, 220,
      {{10, "D^_^D  だんらくをならべかえるよ。"},
       {11, "       もとにもどらないからきをつけて。(^_^;"},
       {13, "       だんらくのあたまのもじで、５０おんじゅんにします。"},
       {14, "       だんらくのあたまにすう字をかいておくと、すう字のじゅんになります。"},
       {16, "　　　 ほんとうにやりますか。やるならリターンキーをおしてね。"},
       {17, "　　　 やめるときはべつのキーをおしてね。"}});
  if (confirmed) SortByFirstCharacter(program);
  MoveLeadingEmptyLinesBehind(program);
}
