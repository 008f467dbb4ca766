#include "whole_text/sentence_split.h"

#include <string>
#include <string_view>

#include "analysis/characters.h"
#include "sjis/sjis.h"

namespace whole_text {

namespace {

constexpr std::string_view kClosingCornerBracket = "\x81\x76";  // "」"
constexpr std::string_view kClosingSquareBracket = "\x81\x6e";  // "］"
constexpr std::string_view kClosingParenthesis = "\x81\x6a";    // "）"

// The full-width closing brackets that go with a sentence end right before them.
bool IsClosingBracket(std::string_view character) {
  return character == kClosingCornerBracket || character == kClosingSquareBracket ||
         character == kClosingParenthesis;
}

// Byte index where the line is cut behind its first sentence end, npos when nothing follows it
// or the line has no sentence end.
std::size_t FirstCut(std::string_view line) {
  for (std::size_t at = 0; at < line.size(); at = sjis::NextChar(line, at)) {
    if (!analysis::IsSentenceEnd(sjis::CharAt(line, at))) continue;
    std::size_t cut = sjis::NextChar(line, at);
    if (cut < line.size() && IsClosingBracket(sjis::CharAt(line, cut))) {
      cut = sjis::NextChar(line, cut);
    }
    if (cut < line.size()) return cut;
    return std::string_view::npos;
  }
  return std::string_view::npos;
}

}  // namespace

bool SplitAtSentenceEnds(document::Document& document) {
  for (int i = 1; i <= document.LineCount; ++i) {
    std::string& line = document.TextBuffer[i];
    const std::size_t cut = FirstCut(line);
    if (cut == std::string_view::npos) continue;
    if (!document::InsertParagraph(document, i + 1, line.substr(cut))) return false;
    line.resize(cut);
  }
  return true;
}

}  // namespace whole_text
