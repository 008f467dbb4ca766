#include "files/file_names.h"

#include <optional>
#include <string_view>

#include "sjis/sjis.h"

namespace files {

namespace {

// True when the last character of `text` is the one-byte character `c`.
bool EndsWithCharacter(std::string_view text, char c) {
  return !text.empty() && text.back() == c && !sjis::IsTrailPosition(text, text.size() - 1);
}

// The drive letter a full-width character of the input method stands for; 0 for any other.
// The kana are what its romaji input makes of the vowels typed alone.
char DriveLetterOf(std::string_view character) {
  if (character.size() != 2) return 0;
  const std::optional<char32_t> scalar = sjis::ToUnicode(character);
  if (!scalar) return 0;
  constexpr char32_t kFullWidthOffset = U'ａ' - U'a';
  if ((*scalar >= U'Ａ' && *scalar <= U'Ｚ') || (*scalar >= U'ａ' && *scalar <= U'ｚ')) {
    return static_cast<char>(*scalar - kFullWidthOffset);
  }
  constexpr std::u32string_view kVowels = U"aiueo";
  constexpr std::u32string_view kHiragana = U"あいうえお";
  constexpr std::u32string_view kKatakana = U"アイウエオ";
  for (const std::u32string_view kana : {kHiragana, kKatakana}) {
    if (const std::size_t vowel = kana.find(*scalar); vowel != std::u32string_view::npos) {
      return static_cast<char>(kVowels[vowel]);
    }
  }
  return 0;
}

}  // namespace

std::string WithHalfWidthDrive(std::string typed) {
  if (typed.empty()) return typed;
  const std::size_t colonAt = sjis::NextChar(typed, 0);
  const char letter = DriveLetterOf(sjis::CharAt(typed, 0));
  if (letter == 0 || colonAt >= typed.size()) return typed;
  const std::string_view colon = sjis::CharAt(typed, colonAt);
  if (colon != ":" && colon != sjis::FromUnicode(U'：')) return typed;
  return std::string{letter, ':'} + typed.substr(colonAt + colon.size());
}

// An `end` past the text is cut to its size; 0 finds nothing.
std::size_t LastBackslashBefore(std::string_view text, std::size_t end) {
  for (std::size_t i = std::min(end, text.size()); i-- > 0;) {
    if (text[i] == '\\' && !sjis::IsTrailPosition(text, i)) return i;
  }
  return std::string_view::npos;
}

std::string CompleteFileName(std::string name) {
  if (EndsWithCharacter(name, '\\')) {
    name += "*.*";
  } else if (EndsWithCharacter(name, '.')) {
    name.replace(name.size() - 1, 1, "*.*");
  } else if (EndsWithCharacter(name, ':')) {
    name += "\\*.*";
  }
  // Needs at least two bytes, or insert throws. "a:." has become "a:*.*" by now and ends as
  // "a:\*.*".
  if (name.size() < 3 || name[2] != '\\') name.insert(2, "\\");
  return name;
}

}  // namespace files
