/*
 * Sorts characters into alphabet, hiragana, katakana, kanji or other by fixed code point ranges,
 * judging each character alone and keeping no state. IsLetter builds on KindOf and on the long
 * vowel mark test, which ContinuesLetterBefore shares.
 */
#include "report/character_kinds.h"

#include <string_view>

namespace report {
namespace {

bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

CharacterKind KindOf(char32_t c) {
  if (Within(c, U'a', U'z') || Within(c, U'A', U'Z') || Within(c, U'0', U'9') ||
      Within(c, U'ａ', U'ｚ') || Within(c, U'Ａ', U'Ｚ') || Within(c, U'０', U'９')) {
    return CharacterKind::Alphabet;
  }
  if (Within(c, U'ぁ', U'ゖ') || c == U'ゝ' || c == U'ゞ') return CharacterKind::Hiragana;
  if (Within(c, U'ァ', U'ヺ') || c == U'ヽ' || c == U'ヾ' || Within(c, U'\uFF66', U'\uFF9D')) {
    return CharacterKind::Katakana;
  }
  if (Within(c, U'\u4E00', U'\u9FFF') || Within(c, U'\u3400', U'\u4DBF') ||
      Within(c, U'\uF900', U'\uFAFF') || c == U'々' || c == U'〆') {
    return CharacterKind::Kanji;
  }
  return CharacterKind::Other;
}

bool IsLongVowelMark(char32_t c) { return c == U'ー' || c == U'\uFF70'; }

bool ContinuesLetterBefore(char32_t c, bool withSmallTsu) {
  constexpr std::u32string_view kSmallKana =
      U"ぁぃぅぇぉゃゅょゎゕゖァィゥェォャュョヮヵヶｧｨｩｪｫｬｭｮ";
  // Tested first, as the small tsu are not in kSmallKana: the caller's flag alone decides for
  // them.
  if (c == U'っ' || c == U'ッ' || c == U'ｯ') return withSmallTsu;
  return IsLongVowelMark(c) || kSmallKana.find(c) != std::u32string_view::npos;
}

bool IsLetter(char32_t c) {
  const CharacterKind kind = KindOf(c);
  // KindOf gives Other for ー, which lies past ヺ, while ｰ is already Katakana by its half-width
  // range.
  return kind != CharacterKind::Other || IsLongVowelMark(c);
}

long long CountedLength(std::u32string_view text) {
  long long length = 0;
  for (const char32_t c : text) length += IsCounted(c) ? 1 : 0;
  return length;
}

}  // namespace report
