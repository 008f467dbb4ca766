#include "genko/utf8_characters.h"

namespace genko {

char32_t CodeOf(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead;
  // The lead byte keeps 7 - length bits of the scalar, each following byte 6.
  char32_t code = lead & (0x7Fu >> character.size());
  for (std::size_t index = 1; index < character.size(); ++index) {
    code = code << 6 | (static_cast<unsigned char>(character[index]) & 0x3Fu);
  }
  return code;
}

std::size_t EncodeUtf8(char32_t code, char out[4]) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  const std::size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  // The lead byte: as many high bits set as there are bytes, then the scalar's highest bits.
  out[0] = static_cast<char>((0xF00u >> length) | (code >> (6 * (length - 1))));
  for (std::size_t index = 1; index < length; ++index) {
    out[index] = static_cast<char>(0x80u | ((code >> (6 * (length - 1 - index))) & 0x3Fu));
  }
  return length;
}

}  // namespace genko
