/*
 * Cuts UTF-8 text into characters and converts each one to Shift-JIS by itself, so a character
 * without such a form costs only itself and is counted.
 */
#include "platform/input_method_text.h"

#include "sjis/sjis.h"

namespace platform {

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  std::size_t start = 0;
  while (start < utf8.size()) {
    // The first byte is taken whatever it is, then up to three continuation bytes: E3 81 82 41
    // gives E3 81 82, then 41.
    std::size_t end = start + 1;
    while (end < utf8.size() && IsContinuationByte(utf8[end]) && end - start < 4) ++end;
    characters.push_back(utf8.substr(start, end - start));
    start = end;
  }
  return characters;
}

CommittedText ToCommittedText(std::string_view utf8) {
  CommittedText text;
  for (const std::string_view character : Utf8Characters(utf8)) {
    const auto bytes = sjis::FromUtf8(character);
    if (bytes) {
      text.bytes += *bytes;
    } else {
      ++text.dropped;
    }
  }
  return text;
}

}  // namespace platform
