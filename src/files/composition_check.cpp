#include "files/composition_check.h"

#include "files/composition_format.h"
#include "sjis/sjis.h"

namespace files {

namespace {

bool IsAllowedControl(unsigned char byte) {
  return byte == '\r' || byte == '\n' || byte == '\t' || byte == '\f';
}

// UTF-8 text with characters beyond ASCII: well-formed sequences of a lead byte and its
// continuation bytes all through, which Shift-JIS text next to never is.
bool IsUtf8BeyondAscii(std::string_view text) {
  bool beyondAscii = false;
  for (std::size_t index = 0; index < text.size();) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || index + length > text.size()) {
      return false;
    }
    for (std::size_t next = 1; next < length; ++next) {
      if ((static_cast<unsigned char>(text[index + next]) & 0xC0) != 0x80) return false;
    }
    beyondAscii = beyondAscii || length > 1;
    index += length;
  }
  return beyondAscii;
}

}  // namespace

std::optional<std::string> WhyNotAComposition(std::string_view bytes) {
  // Control bytes are looked for past the end byte too: in a picture or a program, an early
  // 0x1A would otherwise leave a few harmless bytes to read.
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 || byte == 0x7F) && byte != 0x1A && !IsAllowedControl(byte)) {
      return "it holds bytes that are not text";
    }
  }
  const std::string_view text = bytes.substr(0, bytes.find(kEndOfFile));
  if (IsUtf8BeyondAscii(text)) return "it is UTF-8 text, not Shift-JIS";
  for (std::size_t index = 0; index < text.size(); index = sjis::NextChar(text, index)) {
    if (!sjis::ToUnicode(sjis::CharAt(text, index))) return "it is not Shift-JIS text";
  }
  if (ParseComposition(bytes).textBeyondLast) {
    return "its text goes on past line " + std::to_string(kMostLinesRead);
  }
  return std::nullopt;
}

std::optional<std::string> ReadDocument(std::string_view bytes, document::Document& document) {
  if (auto why = WhyNotAComposition(bytes)) return why;
  const CompositionLines read = ParseComposition(bytes);
  for (std::size_t line = 0; line < read.lines.size(); ++line) {
    document.TextBuffer[line + 1] = read.lines[line];
  }
  document.LineCount = static_cast<int>(read.lines.size());
  return std::nullopt;
}

}  // namespace files
