#include "whole_text/word_replacement.h"

#include <string>

#include "sjis/sjis.h"

namespace whole_text {

namespace {

// Byte index just behind `count` characters from `start`, or npos when the line ends first.
std::size_t AdvanceChars(std::string_view line, std::size_t start, std::size_t count) {
  std::size_t at = start;
  for (; count > 0; --count) {
    if (at >= line.size()) return std::string_view::npos;
    at = sjis::NextChar(line, at);
  }
  return at;
}

void ReplaceInLine(std::string& line, std::string_view oldWord, std::string_view newWord) {
  const std::size_t oldChars = sjis::CountChars(oldWord);
  const std::size_t newChars = sjis::CountChars(newWord);
  std::size_t at = 0;
  while (true) {
    const std::size_t end = AdvanceChars(line, at, oldChars);
    if (end == std::string_view::npos) return;
    if (std::string_view(line).substr(at, end - at) == oldWord) {
      line.replace(at, end - at, newWord);
      // The characters before `at` keep their boundaries, so counting the new word's characters
      // in the changed line lands behind it.
      at = AdvanceChars(line, at, newChars);
      if (at == std::string_view::npos) return;
    } else {
      at = sjis::NextChar(line, at);
    }
  }
}

}  // namespace

void ReplaceEverywhere(document::Document& document, std::string_view oldWord,
                       std::string_view newWord) {
  if (oldWord.empty()) return;
  for (int i = 1; i <= document.LineCount; ++i) {
    ReplaceInLine(document.TextBuffer[i], oldWord, newWord);
  }
}

}  // namespace whole_text
