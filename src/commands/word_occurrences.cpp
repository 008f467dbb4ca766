/*
 * Adds up what WordStartsAt yields at each character start of the document's lines.
 */
#include "commands/word_occurrences.h"

#include "sjis/sjis.h"

namespace commands {

long long CountOccurrences(const document::Document& document, std::string_view word) {
  if (word.empty()) return 0;
  long long count = 0;
  for (int line = 1; line <= document.LineCount; ++line) {
    const std::string_view text = document.TextBuffer[line];
    // NextChar keeps `at` off second bytes, where a false match could begin.
    for (std::size_t at = 0; at < text.size(); at = sjis::NextChar(text, at)) {
      count += sjis::WordStartsAt(text, at, word);
    }
  }
  return count;
}

}  // namespace commands
