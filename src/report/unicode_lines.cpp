/*
 * Converts between the document's Shift-JIS lines, numbered from 1, and Unicode text.
 */
#include "report/unicode_lines.h"

#include "sjis/sjis.h"

namespace report {

std::vector<std::u32string> UnicodeLines(const document::Document& document) {
  std::vector<std::u32string> lines;
  for (int line = 1; line <= document.LineCount; ++line) {
    lines.push_back(sjis::ToUtf32(document.TextBuffer[line]));
  }
  return lines;
}

std::string Utf8Of(std::u32string_view text) {
  std::string out;
  // Three bytes hold any character up to U+FFFF; rarer ones just make the string grow.
  out.reserve(text.size() * 3);
  for (const char32_t c : text) sjis::AppendUtf8(out, c);
  return out;
}

}  // namespace report
