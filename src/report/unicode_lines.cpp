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

// Written here rather than taken from a library: four branches of the UTF-8 encoding, and the
// report needs nothing else of Unicode.
std::string Utf8Of(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace report
