#include "analysis/paragraph_lines.h"

#include <algorithm>
#include <string_view>

#include "analysis/characters.h"

namespace analysis {

std::vector<ParagraphLine> FindParagraphLines(const document::Document& document) {
  std::vector<ParagraphLine> paragraphs;
  for (int line = 1; line <= document.LineCount; ++line) {
    const std::vector<std::string_view> characters = SplitCharacters(document.TextBuffer[line]);
    if (std::none_of(characters.begin(), characters.end(), IsPeriod)) continue;
    const std::string_view first = characters.front();
    paragraphs.push_back({line, first == " " || first == kFullWidthSpace});
  }
  return paragraphs;
}

}  // namespace analysis
