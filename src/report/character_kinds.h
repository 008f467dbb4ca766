// What kind of letter a character is, for the report's runs of letters and for telling where a
// word may begin and end in text without spaces.
#pragma once

#include <string_view>

namespace report {

enum class CharacterKind {
  Other,     // punctuation, brackets, spaces, signs
  Alphabet,  // ASCII and full-width letters and digits
  Hiragana,  // ぁ to ゖ, ゝ, ゞ
  Katakana,  // ァ to ヺ, ヽ, ヾ, half-width katakana
  Kanji,     // the CJK ideographs, 々 and 〆
};

CharacterKind KindOf(char32_t c);

// ー and half-width ｰ: they lengthen the letter before them.
bool IsLongVowelMark(char32_t c);

// The small kana (ゃ, ァ …) and the long vowel mark belong to the letter before them, so no word
// ends right before one; a small っ may begin the next sound of an inflection (みたいだった), and
// `withSmallTsu` says whether it counts too.
bool ContinuesLetterBefore(char32_t c, bool withSmallTsu);

// A kana or kanji: a letter of the composition's words.
bool IsLetter(char32_t c);

inline bool IsOpeningBracket(char32_t c) { return c == U'「' || c == U'『'; }
inline bool IsClosingBracket(char32_t c) { return c == U'」' || c == U'』'; }
inline bool IsComma(char32_t c) { return c == U'、' || c == U'，'; }
// As the paragraph statistics count characters: no spaces, no control bytes.
inline bool IsCounted(char32_t c) { return c > 0x20 && c != U'\u3000'; }
long long CountedLength(std::u32string_view text);

}  // namespace report
