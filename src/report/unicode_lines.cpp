#include "report/unicode_lines.h"

#include "analysis/characters.h"
#include "sjis/sjis.h"

namespace report {

std::u32string UnicodeOf(std::string_view shiftJis) {
  std::u32string text;
  for (const std::string_view character : analysis::SplitCharacters(shiftJis)) {
    text += sjis::ToUnicode(character).value_or(kReplacement);
  }
  return text;
}

std::vector<std::u32string> UnicodeLines(const document::Document& document) {
  std::vector<std::u32string> lines;
  for (int line = 1; line <= document.LineCount; ++line) {
    lines.push_back(UnicodeOf(document.TextBuffer[line]));
  }
  return lines;
}

std::string Utf8Of(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char32_t c : text) sjis::AppendUtf8(out, c);
  return out;
}

}  // namespace report
