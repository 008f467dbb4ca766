#include "commands/word_occurrences.h"

#include <vector>

#include "sjis/sjis.h"

namespace commands {

namespace {

// The occurrences in one line: at every character start j, the `length` characters from j are
// compared with the word.
long long CountInLine(std::string_view line, std::string_view word, std::size_t length) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < line.size(); at = sjis::NextChar(line, at)) starts.push_back(at);
  starts.push_back(line.size());
  long long count = 0;
  for (std::size_t j = 0; j + length < starts.size(); ++j) {
    if (line.substr(starts[j], starts[j + length] - starts[j]) == word) ++count;
  }
  return count;
}

}  // namespace

long long CountOccurrences(const document::Document& document, std::string_view word) {
  const std::size_t length = sjis::CountChars(word);
  if (length == 0) return 0;
  long long count = 0;
  for (int line = 1; line <= document.LineCount; ++line) {
    count += CountInLine(document.TextBuffer[line], word, length);
  }
  return count;
}

}  // namespace commands
