/*
 * Counts a word in the composition and runs the on-screen dialogue around it. The command takes
 * the strip away, asks on row 19, blanks the question where it has scrolled to, counts, and shows
 * the total until a key comes. Counting goes line by line through the document and leaves it
 * unchanged.
 */
#include "commands/word_count.h"

#include <vector>

#include "analysis/characters.h"
#include "screen/shared_routines.h"
#include "screen/typed_answer.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"

namespace {

constexpr int kStripX = 2;
constexpr int kStripY = 358;

// The occurrences in one line: at every character start j, the `length` characters from j are
// compared with the word.
long long CountInLine(std::string_view line, std::string_view word, std::size_t length) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < line.size(); at = sjis::NextChar(line, at)) starts.push_back(at);
  // The line's length closes the list, so the last character has an end too: a half-width
  // character followed by a full-width one gives 0, 1, 3.
  starts.push_back(line.size());
  long long count = 0;
  // With "aaa" and the word "aa" the list is 0, 1, 2, 3, so j takes 0 and 1 and the count is 2. A
  // word longer than the line gives no turn at all.
  for (std::size_t j = 0; j + length < starts.size(); ++j) {
    if (line.substr(starts[j], starts[j + length] - starts[j]) == word) ++count;
  }
  return count;
}

}  // namespace

long long CountOccurrences(const Document& document, std::string_view word) {
  const std::size_t length = sjis::CountChars(word);
  // Without this, an empty word would equal the empty piece at every start.
  if (length == 0) return 0;
  long long count = 0;
  for (int line = 1; line <= document.LineCount; ++line) {
    count += CountInLine(document.TextBuffer[line], word, length);
  }
  return count;
}

void CountWord(Program& program, std::string& searchWord) {
  screen::Screen& screen = program.screen;
  screen.PutXor(kStripX, kStripY, program.FunctionKeyStrip);
  screen.Locate(19, 5);
  // The line end after the answer scrolls the question up to row 18.
  searchWord =
      screen::AskTypedText(screen, program.keyboard, sjis::MessageText("さがすことばはなんですか"));
  screen.Locate(18, 5);
  screen.Print(std::string(58, ' '), false);
  const long long count = CountOccurrences(program, searchWord);
  screen.Locate(19, 5);
  screen.Print(sjis::MessageText("「") + searchWord + sjis::MessageText("」は") +
                   sjis::StandaloneNumberText(static_cast<double>(count)) +
                   sjis::MessageText("ありました。"),
               false);
  screen::WaitForAnyKey(screen, program.keyboard);
  screen.Locate(19, 5);
  screen.Print(std::string(48, ' '), false);
  // Drawing with XOR a second time at the same place undoes the first, so both calls need the same
  // position and picture.
  screen.PutXor(kStripX, kStripY, program.FunctionKeyStrip);
}
