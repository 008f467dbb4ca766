/*
 * Converts input-method text one UTF-8 character at a time, either to Shift-JIS for typed text or
 * to one ASCII byte per key, and counts the characters it has to leave out.
 */
#include "platform/input_method_text.h"

#include "sjis/sjis.h"

namespace platform {

CommittedText ToCommittedText(std::string_view utf8) {
  CommittedText text;
  for (const std::string_view character : sjis::Utf8Characters(utf8)) {
    const auto bytes = sjis::FromUtf8(character);
    if (bytes) {
      text.bytes += *bytes;
    } else {
      // A character without a Shift-JIS form is skipped and the rest still goes through.
      ++text.dropped;
    }
  }
  return text;
}

CommittedText ToCommittedKeys(std::string_view utf8) {
  // The full-width forms of ASCII's printable characters lie in one run, in ASCII's order.
  constexpr char32_t kFullWidthFirst = U'\uFF01';
  constexpr char32_t kFullWidthLast = U'\uFF5E';
  constexpr char32_t kIdeographicSpace = U'\u3000';
  CommittedText keys;
  for (const std::string_view character : sjis::Utf8Characters(utf8)) {
    std::size_t at = 0;
    const auto scalar = sjis::DecodeUtf8(character, at);
    if (scalar && *scalar >= U' ' && *scalar <= U'~') {
      keys.bytes += static_cast<char>(*scalar);
    } else if (scalar && *scalar >= kFullWidthFirst && *scalar <= kFullWidthLast) {
      // For １ (U+FF11) the offset from the first form is 0x10, and '!' (0x21) + 0x10 is 0x31, '1'.
      keys.bytes += static_cast<char>(U'!' + (*scalar - kFullWidthFirst));
    } else if (scalar && *scalar == kIdeographicSpace) {
      keys.bytes += ' ';
    } else {
      ++keys.dropped;
    }
  }
  return keys;
}

}  // namespace platform
