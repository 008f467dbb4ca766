/*
 * Walks the sheets in order, joining squares with '|' even when they hold nothing, so that a
 * field's position gives its square and each line has at least 19 bars.
 */
#include "genko/manuscript_text.h"

namespace genko {

std::string ManuscriptText(const std::vector<Sheet>& sheets) {
  std::string text;
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    text += "sheet " + std::to_string(sheet + 1) + '\n';
    for (const ManuscriptLine& line : sheets[sheet].lines) {
      for (std::size_t square = 0; square < line.squares.size(); ++square) {
        if (square > 0) text += '|';
        text += line.squares[square].Contents();
      }
      if (!line.below.empty()) text += '|' + line.below.Utf8();
      text += '\n';
    }
  }
  return text;
}

}  // namespace genko
