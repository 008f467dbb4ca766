/*
 * Walks the text lines in order, keeping those with a period and judging indentation by the first
 * character alone.
 */
#include "analysis/paragraph_lines.h"

#include <string_view>

#include "analysis/characters.h"

namespace analysis {
namespace {

bool HoldsPeriod(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    const std::string_view character = sjis::CharAt(line, at);
    if (IsPeriod(character)) return true;
    // Moves on by a whole character, so no second byte is tested as a character.
    at += character.size();
  }
  return false;
}

bool IsIndentation(std::string_view character) {
  return character == " " || FullWidthCode(character) == FullWidthCode(kFullWidthSpace);
}

}  // namespace

std::vector<ParagraphLine> FindParagraphLines(const document::Document& document) {
  std::vector<ParagraphLine> paragraphs;
  for (int line = 1; line <= document.LineCount; ++line) {
    const std::string_view text = document.TextBuffer[line];
    if (!HoldsPeriod(text)) continue;
    // The text is not empty here, since an empty line holds no period.
    paragraphs.push_back({line, IsIndentation(sjis::CharAt(text, 0))});
  }
  return paragraphs;
}

}  // namespace analysis
