// Any bytes as Shift-JIS text and as UTF-8: the character walk, counting, cutting and the JIS
// codes agree with each other, UTF-8 made from any text is valid, and every character with a
// Unicode form has a Shift-JIS form for it that reads as the same character.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sjis/sjis.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "Shift-JIS conversions: %s\n", what);
  std::abort();
}

// Well-formed UTF-8: the shortest form of each scalar, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size()) return false;
    char32_t scalar = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      scalar = scalar << 6 | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (scalar < kShortest[length] || scalar > 0x10FFFF || (scalar >= 0xD800 && scalar < 0xE000)) {
      return false;
    }
    i += length;
  }
  return true;
}

void CheckCharacters(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); i = sjis::NextChar(text, i)) {
    const std::size_t length = sjis::CharLength(text, i);
    if (length != 1 && length != 2) Fail("a character of neither one nor two bytes");
    if (sjis::IsTrailPosition(text, i)) Fail("a character start taken for a second byte");
    if (length == 2 && !sjis::IsTrailPosition(text, i + 1)) Fail("a second byte not seen");
    ++characters;
    const std::string_view character = text.substr(i, length);
    if (length == 2) {
      const std::uint16_t jis = sjis::JisCode(static_cast<unsigned char>(character[0]),
                                              static_cast<unsigned char>(character[1]));
      const int row = jis >> 8;
      const int cell = jis & 0xFF;
      if (jis != 0 && (row < 0x21 || row > 0x7E || cell < 0x21 || cell > 0x7E)) {
        Fail("a JIS code out of its rows and cells");
      }
    }
    if (const auto scalar = sjis::ToUnicode(character)) {
      const std::string back = sjis::FromUnicode(*scalar);
      if (back.empty() || sjis::ToUnicode(back) != scalar) Fail("a character does not come back");
    }
  }
  if (characters != sjis::CountChars(text)) Fail("CountChars differs from the walk");
  for (std::size_t most = 0; most <= text.size(); most += 1 + most / 4) {
    const std::string_view cut = sjis::CutToBytes(text, most);
    if (cut.size() > most || text.substr(0, cut.size()) != cut) Fail("a cut is no prefix");
    if (cut.size() < text.size() && sjis::IsTrailPosition(text, cut.size())) {
      Fail("a cut splits a character");
    }
    if (cut.size() < text.size() && cut.size() + sjis::CharLength(text, cut.size()) <= most) {
      Fail("a cut shorter than it could be");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  CheckCharacters(text);
  const std::string utf8 = sjis::ToUtf8(text);
  if (!IsValidUtf8(utf8)) Fail("ToUtf8 gave malformed UTF-8");
  if (const auto again = sjis::FromUtf8(utf8)) {
    // Every character had a form both ways: the text read back reads as the same UTF-8.
    if (sjis::ToUtf8(*again) != utf8) Fail("UTF-8 and back changed the text");
  }
  if (const auto sjisText = sjis::FromUtf8(text)) {
    if (!IsValidUtf8(text)) Fail("malformed UTF-8 was converted");
    if (sjis::FromUtf8(sjis::ToUtf8(*sjisText)) != sjisText) Fail("the conversion is not stable");
  }
  return 0;
}
