#include "whole_text/word_replacement.h"

#include <optional>
#include <string>
#include <vector>

#include "sjis/sjis.h"

namespace whole_text {

namespace {

// The line with every match replaced, built in one pass: each match is tested at the character
// boundaries of the line as it is being changed. Behind an inserted word the scan resumes at the
// next character start of the changed line: a word that ends in a lone lead byte takes the next
// byte of the line with it, as it would in the changed line.
// Nullopt as soon as the line grows past `room` bytes.
std::optional<std::string> ReplacedLine(std::string_view line, std::string_view oldWord,
                                        std::string_view newWord, std::size_t room) {
  const bool newEndsWithLoneLead = sjis::EndsWithLoneLead(newWord);
  std::string out;
  out.reserve(line.size());
  std::size_t copied = 0;  // line[copied, at) still to go to `out`
  std::size_t at = 0;
  while (at < line.size()) {
    if (!sjis::WordStartsAt(line, at, oldWord)) {
      at = sjis::NextChar(line, at);
      continue;
    }
    out.append(line.substr(copied, at - copied));
    out.append(newWord);
    const std::size_t end = at + oldWord.size();
    if (out.size() + (line.size() - end) > room) return std::nullopt;
    copied = end;
    at = newEndsWithLoneLead && end < line.size() ? end + 1 : end;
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
