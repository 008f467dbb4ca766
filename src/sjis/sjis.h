// The character model: Shift-JIS bytes, characters, JIS codes and conversion to and from UTF-8.
// No other module looks at lead bytes by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sjis {

// These few run for every character of every analysis and every frame, so they are inline.

// 0x81-0x9F and 0xE0-0xFC start a full-width (two-byte) character.
inline bool IsLeadByte(unsigned char byte) {
  return static_cast<unsigned char>(byte - 0x81) <= 0x9F - 0x81 ||
         static_cast<unsigned char>(byte - 0xE0) <= 0xFC - 0xE0;
}

// 0x40-0xFC but 0x7F can follow a lead byte.
inline bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// Byte length (1 or 2) of the character starting at byte index `index` (0-based).
// A lead byte that is the last byte of the text is a half-width character of its own.
// A branch, not a computed length: predicted, it lets a walk over a mostly full-width text run
// ahead instead of waiting on every byte for the index of the next.
inline std::size_t CharLength(std::string_view text, std::size_t index) {
  if (IsLeadByte(static_cast<unsigned char>(text[index])) && index + 1 < text.size()) [[likely]]
    return 2;
  return 1;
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

// True when the last character of `text` is a lead byte standing alone (a loaded file can hold
// one): anything put after it would glue to it and read as another character.
bool EndsWithLoneLead(std::string_view text);

// True when the characters of `text` from the character that starts at `at` are those of `word`,
// character for character: its bytes follow, and a lead byte alone at the end of `word` ends
// `text` too (anywhere else it would take the next byte with it). `word` is not empty and `at`
// lies inside `text`. Inline and without memcmp: searches ask at every character. In Japanese
// text most characters share their lead byte with the word, so the first two bytes are tested
// together, on one branch that is seldom taken.
inline bool WordStartsAt(std::string_view text, std::size_t at, std::string_view word) {
  if (word.size() > text.size() - at) return false;
  const std::size_t second = word.size() > 1 ? 1 : 0;
  if (((text[at] ^ word[0]) | (text[at + second] ^ word[second])) != 0) return false;
  for (std::size_t i = 2; i < word.size(); ++i) {
    if (text[at + i] != word[i]) return false;
  }
  return at + word.size() == text.size() || !EndsWithLoneLead(word);
}

// JIS X 0208 code (row << 8 | cell, each 0x21-0x7E) of a two-byte character, 0 when the two
// bytes are not a valid Shift-JIS double-byte code.
// Inline: the screen asks it for every full-width cell of every frame.
inline std::uint16_t JisCode(unsigned char lead, unsigned char trail) {
  if (!IsLeadByte(lead) || !IsTrailByte(trail)) return 0;
  // Each lead byte covers two rows: trails below 0x9F the odd row, the rest the even one.
  const int rowPair = lead <= 0x9F ? lead - 0x81 : lead - 0xC1;
  int row = 2 * rowPair + 1;
  int cell;
  if (trail < 0x9F) {
    cell = trail < 0x7F ? trail - 0x3F : trail - 0x40;
  } else {
    ++row;
    cell = trail - 0x9E;
  }
  if (row > 94) return 0;
  return static_cast<std::uint16_t>((row + 0x20) << 8 | (cell + 0x20));
}

// Unicode scalar of one character (CP932 mapping; 0x86 0x55 is U+21B5), nullopt when it has none.
std::optional<char32_t> ToUnicode(std::string_view character);

// Text to UTF-8; a character with no Unicode form becomes U+FFFD.
std::string ToUtf8(std::string_view text);

// Text to Unicode scalars, one for each character as NextChar cuts them, so that a character's
// index is the same in both; a character with no Unicode form becomes U+FFFD.
std::u32string ToUtf32(std::string_view text);

// UTF-8 to Shift-JIS; nullopt when the text is not valid UTF-8 or a character has no form.
std::optional<std::string> FromUtf8(std::string_view utf8);

// One Unicode scalar appended to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t scalar);

// Decodes the UTF-8 sequence at `index` and moves `index` past it; nullopt for a malformed,
// overlong or truncated sequence, a surrogate or a value above U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& index);

// Shift-JIS bytes of one Unicode scalar, empty when it has none. The JIS forms of the wave dash
// and the few others CP932 decodes to a Microsoft form (U+301C, U+2212, U+2014, U+2016, U+00A2,
// U+00A3, U+00AC) have the same code as that form: other systems' input methods type them.
std::string FromUnicode(char32_t scalar);

// UTF-8 text cut into its characters: each well-formed sequence is one, and each byte of a
// broken one stands alone.
std::vector<std::string_view> Utf8Characters(std::string_view utf8);

}  // namespace sjis
