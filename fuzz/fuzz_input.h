// Turning a fuzzer's bytes into what the program takes in: keys, bursts of keys and texts made
// of the characters compositions hold, with raw bytes mixed in.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/key_codes.h"

namespace fuzzing {

// Characters that the rules of the system treat apart: half-width and full-width letters,
// sentence ends, closing marks, the full-width space, characters whose second byte reads as
// "\" or as the mark's second byte, the mark itself, and the bytes the dialogues look for.
inline constexpr std::array<std::string_view, 32> kCharacters = {
    "a",        "U",        " ",        "1",        "-",        ".",        ",",        "\"",
    "y",        "\xb1",     "\x82\xa0", "\x8a\xbf", "\x81\x42", "\x81\x44", "\x81\x48", "\x81\x49",
    "\x81\x76", "\x81\x41", "\x81\x40", "\x81\x86", "\x83\x5c", "\x86\x55", "\x82\xb7", "\x82\xe9",
    "\x82\xdc", "\x82\xc5", "\x82\xbd", "\x82\xf1", "\x88\x9f", "\xea\xa4", "\x87\x40", "\x92\x86"};

// A character, or now and then one to three raw bytes (a lone lead byte among them).
inline std::string Character(FuzzedDataProvider& data) {
  const auto pick = data.ConsumeIntegral<std::uint8_t>();
  if (pick < 224) return std::string(kCharacters[pick % kCharacters.size()]);
  return data.ConsumeBytesAsString(1 + pick % 3);
}

// Up to `most` characters.
inline std::string Text(FuzzedDataProvider& data, int most) {
  std::string text;
  for (int count = data.ConsumeIntegralInRange(0, most); count > 0 && data.remaining_bytes() > 0;
       --count) {
    text += Character(data);
  }
  return text;
}

// Up to `most` characters of the table only: a word as the child types it.
inline std::string Word(FuzzedDataProvider& data, int most) {
  std::string word;
  for (int count = data.ConsumeIntegralInRange(0, most); count > 0; --count) {
    word += kCharacters[data.ConsumeIntegralInRange<std::size_t>(0, kCharacters.size() - 1)];
  }
  return word;
}

// The bytes of one key read: a named key, Ctrl with a letter, a character, a word of the input
// method, or several of these in one burst.
inline std::string KeyRead(FuzzedDataProvider& data, int depth = 0) {
  const auto pick = data.ConsumeIntegral<std::uint8_t>();
  if (pick < 96) {
    return std::string(platform::KeyBytes(static_cast<platform::Key>(pick % platform::kKeyCount)));
  }
  if (pick < 104)
    return std::string(1, platform::ControlKeyByte(static_cast<char>('A' + pick % 26)));
  if (pick < 200) return Character(data);
  if (pick < 236 || depth > 0) return Text(data, pick < 230 ? 12 : 200);
  std::string burst;
  for (int keys = 2 + pick % 3; keys > 0; --keys) burst += KeyRead(data, depth + 1);
  return burst;
}

}  // namespace fuzzing
