#include "whole_text/sentence_split.h"

#include <optional>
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

// Byte index where `line` is cut behind its first sentence end at or after `from`, npos when
// nothing follows that end or there is none.
std::size_t NextCut(std::string_view line, std::size_t from) {
  for (std::size_t at = from; at < line.size(); at = sjis::NextChar(line, at)) {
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

// Cuts the text line in slot `slot` at every cut, each piece copied out at its own size (a
// remainder cut down in place would keep the capacity of the whole line in every slot it passes
// through, a thousand times a long paragraph). The number of slots the line now takes, or
// nullopt when the last slot was reached: the last piece keeps the rest of the line.
std::optional<int> SplitLine(document::Document& document, int slot) {
  std::size_t cut = NextCut(document.TextBuffer[slot], 0);
  if (cut == std::string_view::npos) return 1;
  const std::string line = std::move(document.TextBuffer[slot]);
  std::size_t start = 0;
  int pieces = 0;
  for (; cut != std::string_view::npos; cut = NextCut(line, cut)) {
    if (!document::InsertParagraph(document, slot + pieces + 1, {})) break;
    document.TextBuffer[slot + pieces] = line.substr(start, cut - start);
    ++pieces;
    start = cut;
  }
  document.TextBuffer[slot + pieces] = line.substr(start);
  if (cut != std::string_view::npos) return std::nullopt;
  return pieces + 1;
}

}  // namespace

bool SplitAtSentenceEnds(document::Document& document) {
  for (int i = 1; i <= document.LineCount;) {
    const std::optional<int> taken = SplitLine(document, i);
    if (!taken) return false;
    i += *taken;
  }
  return true;
}

}  // namespace whole_text
