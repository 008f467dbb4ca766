// What the rules of manuscript paper need to know about a character.
#pragma once

#include <array>
#include <cstdint>

namespace genko {

// What the rules of manuscript paper need to know about a character, as flags of one number
// looked up once per character.
enum Kind : std::uint16_t {
  kSpace = 1 << 0,
  kClosing = 1 << 1,      // 、 。 and closing brackets: never the first square of a line
  kOpening = 1 << 2,      // opening brackets: never the last square of a line
  kCorner = 1 << 3,       // 、 。 ， ．: in the upper right of their square
  kSentenceEnd = 1 << 4,  // a paragraph holding one is neither a title nor a name
  kExclamation = 1 << 5,  // ！ and ？: an empty square follows them inside a line
  kSmallKana = 1 << 6,
  kTurns = 1 << 7,         // brackets, ー, ～, dashes and dots turn for vertical writing
  kPaired = 1 << 8,        // … and ―: written as pairs that stay on one line
  kAlphanumeric = 1 << 9,  // half-width digits and letters: two share a square
};

// The kinds of the characters of U+0000-00FF, U+2000-20FF, U+3000-30FF and U+FF00-FFFF, where
// every character with a kind lies; looked up inline, since a composition asks for every
// character.
extern const std::array<std::array<std::uint16_t, 256>, 4> kKindsByBlock;

inline std::uint16_t KindsOf(char32_t c) {
  switch (c >> 8) {
    case 0x00:
      return kKindsByBlock[0][c & 0xFF];
    case 0x20:
      return kKindsByBlock[1][c & 0xFF];
    case 0x30:
      return kKindsByBlock[2][c & 0xFF];
    case 0xFF:
      return kKindsByBlock[3][c & 0xFF];
    default:
      return 0;
  }
}

inline bool Is(char32_t c, Kind kind) { return (KindsOf(c) & kind) != 0; }

}  // namespace genko
