#include "whole_text/word_replacement.h"

#include <optional>
#include <string>
#include <vector>

#include "sjis/sjis.h"

namespace whole_text {

namespace {

// Byte index just behind `count` characters from `start`, or npos when the text ends first.
std::size_t AdvanceChars(std::string_view text, std::size_t start, std::size_t count) {
  std::size_t at = start;
  for (; count > 0; --count) {
    if (at >= text.size()) return std::string_view::npos;
    at = sjis::NextChar(text, at);
  }
  return at;
}

// The line with every match replaced, built in one pass: each match is tested at the character
// boundaries of the line as it is being changed. Behind an inserted word the scan resumes after
// as many characters as the word has, counted over the word and what follows it, so a word that
// ends in a lone lead byte takes the next byte with it, as it would in the changed line.
// Nullopt as soon as the line grows past `room` bytes.
std::optional<std::string> ReplacedLine(std::string_view line, std::string_view oldWord,
                                        std::string_view newWord, std::size_t room) {
  const std::size_t oldChars = sjis::CountChars(oldWord);
  const std::size_t newChars = sjis::CountChars(newWord);
  std::string out;
  std::size_t copied = 0;  // line[copied, at) still to go to `out`
  std::size_t at = 0;
  while (true) {
    const std::size_t end = AdvanceChars(line, at, oldChars);
    if (end == std::string_view::npos) break;
    if (line.substr(at, end - at) != oldWord) {
      at = sjis::NextChar(line, at);
      continue;
    }
    out.append(line.substr(copied, at - copied));
    out.append(newWord);
    if (out.size() + (line.size() - end) > room) return std::nullopt;
    // Only the two bytes behind the word can change how its characters are counted.
    std::string probe(newWord);
    probe.append(line.substr(end, 2));
    const std::size_t landed = AdvanceChars(probe, 0, newChars);
    copied = end;
    if (landed == std::string_view::npos) break;
    at = end + (landed - newWord.size());
    if (at > line.size()) break;
  }
  out.append(line.substr(copied));
  if (out.size() > room) return std::nullopt;
  return out;
}

}  // namespace

bool ReplaceEverywhere(document::Document& document, std::string_view oldWord,
                       std::string_view newWord) {
  if (oldWord.empty()) return true;
  std::vector<std::string> replaced;
  std::size_t total = 0;
  for (int i = 1; i <= document.LineCount; ++i) {
    auto line = ReplacedLine(document.TextBuffer[i], oldWord, newWord, document::kLongestParagraph);
    if (!line) return false;
    total += line->size();
    replaced.push_back(std::move(*line));
  }
  if (total > document::kLongestDocument) return false;
  for (int i = 1; i <= document.LineCount; ++i) {
    document.TextBuffer[i] = std::move(replaced[static_cast<std::size_t>(i - 1)]);
  }
  return true;
}

}  // namespace whole_text
