// The character model: Shift-JIS bytes, characters, JIS codes and conversion to and from UTF-8.
// No other module looks at lead bytes by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sjis {

// These few run for every character of every analysis and every frame, so they are inline.

// 0x81-0x9F and 0xE0-0xFC start a full-width (two-byte) character.
inline bool IsLeadByte(unsigned char byte) {
  return static_cast<unsigned char>(byte - 0x81) <= 0x9F - 0x81 ||
         static_cast<unsigned char>(byte - 0xE0) <= 0xFC - 0xE0;
}

// Byte length (1 or 2) of the character starting at byte index `index` (0-based).
// A lead byte that is the last byte of the text is a half-width character of its own.
inline std::size_t CharLength(std::string_view text, std::size_t index) {
  return index + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[index])) ? 2 : 1;
}

// The character (its one or two bytes) that starts at byte index `index`.
inline std::string_view CharAt(std::string_view text, std::size_t index) {
  return text.substr(index, CharLength(text, index));
}

// Index of the character after the one starting at `index`.
inline std::size_t NextChar(std::string_view text, std::size_t index) {
  return index + CharLength(text, index);
}

// Number of characters, a full-width character counting once.
std::size_t CountChars(std::string_view text);

// The longest prefix of whole characters that is at most `maxBytes` long.
std::string_view CutToBytes(std::string_view text, std::size_t maxBytes);

// True when byte index `index` is the second byte of a full-width character.
bool IsTrailPosition(std::string_view text, std::size_t index);

// JIS X 0208 code (row << 8 | cell, each 0x21-0x7E) of a two-byte character, 0 when the two
// bytes are not a valid Shift-JIS double-byte code.
std::uint16_t JisCode(unsigned char lead, unsigned char trail);

// Unicode scalar of one character (CP932 mapping; 0x86 0x55 is U+21B5), nullopt when it has none.
std::optional<char32_t> ToUnicode(std::string_view character);

// Text to UTF-8; a character with no Unicode form becomes U+FFFD.
std::string ToUtf8(std::string_view text);

// UTF-8 to Shift-JIS; nullopt when the text is not valid UTF-8 or a character has no form.
std::optional<std::string> FromUtf8(std::string_view utf8);

// Shift-JIS bytes of one Unicode scalar, empty when it has none.
std::string FromUnicode(char32_t scalar);

}  // namespace sjis
