/*
 * Converts between Shift-JIS bytes, Unicode scalars and UTF-8, and finds character boundaries in
 * Shift-JIS text. On the way out, ToUtf8, ToUtf32 and ToUnicode share ScalarOf, which picks
 * between the one-byte ranges and the CP932 tables. On the way back, FromUtf8 passes each scalar
 * of DecodeUtf8 to FromUnicode, which searches a sorted table. Boundaries are found by walking
 * from the start of the text, since the same byte value can be a lead or a trail. No state is
 * kept, and the returned views point into the caller's text, which has to outlive them.
 */
#include "sjis/sjis.h"

#include <algorithm>

#include "sjis/cp932_table.h"

namespace sjis {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHalfWidthKatakana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }

// The scalars below come back as plain numbers, kNoScalar for none: an optional coming back
// from a call is put together on the stack and costs a stalled load per character.
constexpr char32_t kNoScalar = 0x110000;

// `lead` must already have passed IsLeadByte, as ScalarOf sees to. The trail is tested before the
// lookup because it becomes an offset within the lead's block, and one out of range would read
// another block's entry. A stored 0 marks a pair without a character.
char32_t DoubleByteScalar(unsigned char lead, unsigned char trail) {
  if (!IsTrailByte(trail)) return kNoScalar;
  const std::uint8_t block = cp932::kBlockOfLead[lead];
  if (block == cp932::kNoBlock) return kNoScalar;
  const char16_t scalar =
      cp932::kTrailBlocks[block * cp932::kTrailsPerLead + (trail - cp932::kFirstTrail)];
  return scalar == 0 ? kNoScalar : scalar;
}

// A lead byte alone falls through both one-byte ranges, which hold no lead bytes, and so ends as
// kNoScalar.
inline char32_t ScalarOf(std::string_view character) {
  if (character.empty()) return kNoScalar;
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() >= 2 && IsLeadByte(first)) {
    return DoubleByteScalar(first, static_cast<unsigned char>(character[1]));
  }
  if (first < 0x80) return first;
  // Both ranges run in the same order, so the offset carries over: 0xB1 is 0xFF61 + 0x10 = U+FF71.
  if (IsHalfWidthKatakana(first)) return 0xFF61 + (first - 0xA1);
  return kNoScalar;
}

inline char32_t ScalarOrReplacement(std::string_view character) {
  const char32_t scalar = ScalarOf(character);
  return scalar == kNoScalar ? kReplacement : scalar;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t scalar) {
  // One append of the whole sequence: a byte at a time was a good part of writing a page.
  char bytes[4];
  std::size_t length = 0;
  if (scalar < 0x80) {
    bytes[length++] = static_cast<char>(scalar);
  } else if (scalar < 0x800) {
    bytes[length++] = static_cast<char>(0xC0 | (scalar >> 6));
    bytes[length++] = static_cast<char>(0x80 | (scalar & 0x3F));
  } else if (scalar < 0x10000) {
    // U+3042 gives 0xE0 | 3, 0x80 | 1 and 0x80 | 2, that is E3 81 82.
    bytes[length++] = static_cast<char>(0xE0 | (scalar >> 12));
    bytes[length++] = static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
    bytes[length++] = static_cast<char>(0x80 | (scalar & 0x3F));
  } else {
    bytes[length++] = static_cast<char>(0xF0 | (scalar >> 18));
    bytes[length++] = static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
    bytes[length++] = static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
    bytes[length++] = static_cast<char>(0x80 | (scalar & 0x3F));
  }
  out.append(bytes, length);
}

// `index` must lie inside `text`. It moves only on success, so after nullopt the caller has to
// step on by itself or give up.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& index) {
  const auto first = static_cast<unsigned char>(text[index]);
  if (first < 0x80) {
    ++index;
    return first;
  }
  // The lead byte gives the length and the smallest scalar that needs it; below that the
  // sequence is overlong.
  std::size_t length;
  char32_t smallest;
  // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and up only values above U+10FFFF;
  // they end in the last branch together with stray continuation bytes.
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    smallest = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    smallest = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  // Keeps the payload bits of the lead byte: for length 3 the mask is 0x0F, so 0xE3 leaves 3.
  char32_t scalar = first & (0x7F >> length);
  if (text.size() - index < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[index + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    scalar = scalar << 6 | (next & 0x3F);
  }
  // E0 80 80 has the right shape but decodes to 0, below 0x800, and is refused here.
  if (scalar < smallest || scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) {
    return std::nullopt;
  }
  index += length;
  return scalar;
}

std::size_t CountChars(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i = NextChar(text, i)) ++count;
  return count;
}

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = NextChar(text, end);
    // With room for 3 bytes and two full-width characters the cut falls at 2, never inside the
    // second one.
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

bool IsTrailPosition(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  while (i < text.size() && i < index) i = NextChar(text, i);
  // The walk steps over `index` only when a character covers it with its second byte: for one
  // full-width character it goes from 0 to 2, so index 1 is a trail and index 0 is not.
  return i > index;
}

bool EndsWithLoneLead(std::string_view text) {
  // The value of the last byte is not enough: in 83 81 the 0x81 is in the lead range but is the
  // trail of 0x83.
  return !text.empty() && IsLeadByte(static_cast<unsigned char>(text.back())) &&
         !IsTrailPosition(text, text.size() - 1);
}

std::optional<char32_t> ToUnicode(std::string_view character) {
  const char32_t scalar = ScalarOf(character);
  if (scalar == kNoScalar) return std::nullopt;
  return scalar;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  // Two bytes mostly become three. Half-width katakana go from one byte to three, and then the
  // string grows by itself.
  out.reserve(text.size() * 3 / 2);
  for (std::size_t i = 0; i < text.size(); i = NextChar(text, i)) {
    AppendUtf8(out, ScalarOrReplacement(CharAt(text, i)));
  }
  return out;
}

std::u32string ToUtf32(std::string_view text) {
  // Written through a pointer into room made at once: appending keeps the string's length and
  // terminator in memory at every character.
  std::u32string out(text.size(), U'\0');
  // Each character takes at least one byte, so the byte count is room enough and `next` cannot
  // pass the end; the resize below drops what full-width characters left over.
  char32_t* next = out.data();
  for (std::size_t i = 0; i < text.size(); i = NextChar(text, i)) {
    *next++ = ScalarOrReplacement(CharAt(text, i));
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
  return out;
}

std::string FromUnicode(char32_t scalar) {
  // U+0000 comes back as a string of one zero byte, not as the empty string that means no form.
  if (scalar < 0x80) return std::string(1, static_cast<char>(scalar));
  if (scalar >= 0xFF61 && scalar <= 0xFF9F) {
    return std::string(1, static_cast<char>(0xA1 + (scalar - 0xFF61)));
  }
  const cp932::EncodingPair* begin = cp932::kEncodings;
  const cp932::EncodingPair* end = begin + cp932::kEncodingCount;
  // The binary search relies on kEncodings being in ascending order of scalar. It yields the first
  // entry not below the wanted one, hence the test for equality after it.
  const auto* found = std::lower_bound(
      begin, end, scalar,
      [](const cp932::EncodingPair& pair, char32_t wanted) { return pair.scalar < wanted; });
  if (found == end || found->scalar != scalar) return {};
  // The code is stored lead byte first: 0x82A0 becomes 82 A0.
  return {static_cast<char>(found->code >> 8), static_cast<char>(found->code & 0xFF)};
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string out;
  // The Shift-JIS form is never longer than the UTF-8 one, so this room is enough.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<char32_t> scalar = DecodeUtf8(utf8, i);
    if (!scalar) return std::nullopt;
    const std::string bytes = FromUnicode(*scalar);
    if (bytes.empty()) return std::nullopt;
    out += bytes;
  }
  return out;
}

std::vector<std::string_view> Utf8Characters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  for (std::size_t start = 0; start < utf8.size();) {
    std::size_t end = start;
    // Advancing one byte after a failure keeps the loop moving: a truncated E3 81 at the end gives
    // two pieces of one byte each.
    if (!DecodeUtf8(utf8, end)) end = start + 1;
    characters.push_back(utf8.substr(start, end - start));
    start = end;
  }
  return characters;
}

}  // namespace sjis
