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

// "。" or "．": the two that make a line a paragraph and that take over a sentence end.
inline bool IsPeriod(std::string_view character) {
  return character == kMaru || character == kFullStop;
}

// "。", "．", "？" or "！".
inline bool IsSentenceEnd(std::string_view character) {
  return IsPeriod(character) || character == kQuestion || character == kExclamation;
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
