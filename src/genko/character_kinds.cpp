/*
 * Builds at program start the table KindsOf reads, each Mark call ORing its flags into the entries
 * of its characters, so that one listed several times gathers them all: 。 ends with kCorner,
 * kClosing and kSentenceEnd.
 */
#include "genko/character_kinds.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace genko {

namespace {

constexpr std::u32string_view kClosingBrackets = U"」』）】〕〉》］｝〟’”｣)]}";
constexpr std::u32string_view kOpeningBrackets = U"「『（【〔〈《［｛〝‘“｢([{";

using KindTable = std::array<std::array<std::uint16_t, 256>, 4>;

void Mark(KindTable& table, std::u32string_view characters, std::uint16_t kind) {
  for (const char32_t c : characters) {
    // The blocks must match those KindsOf reads: ！ (U+FF01) goes to block 3, entry 0x01. Whatever
    // lies outside the other three blocks lands there too.
    const std::size_t block = c < 0x100 ? 0 : (c >> 8) == 0x20 ? 1 : (c >> 8) == 0x30 ? 2 : 3;
    table[block][c & 0xFF] |= kind;
  }
}

KindTable BuildKinds() {
  KindTable table{};
  Mark(table, U" \u3000\t", kSpace);
  Mark(table, U"、。，．､｡", kCorner | kClosing);
  Mark(table, kClosingBrackets, kClosing | kTurns);
  Mark(table, kOpeningBrackets, kOpening | kTurns);
  Mark(table, U"ー～〜―‐－…‥＝ｰ", kTurns);
  Mark(table, U"。．！？｡!?", kSentenceEnd);
  Mark(table, U"！？!?", kExclamation);
  Mark(table, U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶｧｨｩｪｫｯｬｭｮ", kSmallKana);
  Mark(table, U"…―", kPaired);
  Mark(table, U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", kAlphanumeric);
  return table;
}

}  // namespace

const KindTable kKindsByBlock = BuildKinds();

}  // namespace genko
