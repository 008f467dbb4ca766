// The characters of a text line, and the punctuation and spaces the analyses look for. Characters
// are compared whole, never by a search for their bytes.
#pragma once

#include <string_view>
#include <vector>

#include "sjis/sjis.h"

namespace analysis {

inline constexpr std::string_view kMaru = "\x81\x42";         // "。"
inline constexpr std::string_view kFullStop = "\x81\x44";     // "．"
inline constexpr std::string_view kQuestion = "\x81\x48";     // "？"
inline constexpr std::string_view kExclamation = "\x81\x49";  // "！"
inline constexpr std::string_view kFullWidthSpace = "\x81\x40";

// A full-width character's two bytes as one number, 0 for anything else: the analyses ask these
// questions of every character of a document, and a number compares at once.
constexpr unsigned FullWidthCode(std::string_view character) {
  if (character.size() != 2) return 0;
  return static_cast<unsigned char>(character[0]) << 8 | static_cast<unsigned char>(character[1]);
}

// A character of one or two bytes as one number, distinct for every such character.
constexpr unsigned CharacterCode(std::string_view character) {
  return character.size() == 1 ? static_cast<unsigned char>(character[0])
                               : FullWidthCode(character);
}

// "。" or "．": the two that make a line a paragraph and that take over a sentence end.
constexpr bool IsPeriodCode(unsigned code) {
  return code == FullWidthCode(kMaru) || code == FullWidthCode(kFullStop);
}
inline bool IsPeriod(std::string_view character) { return IsPeriodCode(FullWidthCode(character)); }

// "。", "．", "？" or "！".
constexpr bool IsSentenceEndCode(unsigned code) {
  return IsPeriodCode(code) || code == FullWidthCode(kQuestion) ||
         code == FullWidthCode(kExclamation);
}
inline bool IsSentenceEnd(std::string_view character) {
  return IsSentenceEndCode(FullWidthCode(character));
}

// Each character of `line` as its own bytes, in order.
inline std::vector<std::string_view> SplitCharacters(std::string_view line) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < line.size(); at += characters.back().size()) {
    characters.push_back(sjis::CharAt(line, at));
  }
  return characters;
}

}  // namespace analysis
