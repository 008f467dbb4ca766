// What a key may do to the text: the whole text before and after, compared.
#pragma once

#include <algorithm>
#include <string>

#include "document/document.h"

namespace testing_support {

// Every slot's text, one after the other.
inline std::string AllText(const document::Document& document) {
  std::string text;
  for (const std::string& slot : document.TextBuffer) text += slot;
  return text;
}

// True when `longer` is `shorter` with `piece` put in at one place.
inline bool IsInsertion(const std::string& shorter, const std::string& longer,
                        const std::string& piece) {
  if (longer.size() != shorter.size() + piece.size()) return false;
  std::size_t prefix = 0;
  while (prefix < shorter.size() && shorter[prefix] == longer[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter.size() &&
         shorter[shorter.size() - 1 - suffix] == longer[longer.size() - 1 - suffix]) {
    ++suffix;
  }
  for (std::size_t at = shorter.size() - std::min(suffix, shorter.size()); at <= prefix; ++at) {
    if (longer.compare(at, piece.size(), piece) == 0) return true;
  }
  return false;
}

// True when `after` is `before` less one character (one or two bytes) at one place.
inline bool IsOneCharacterLess(const std::string& before, const std::string& after) {
  const std::size_t removed = before.size() - after.size();
  if (after.size() >= before.size() || removed > 2) return false;
  std::size_t prefix = 0;
  while (prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  return IsInsertion(after, before, before.substr(prefix, removed));
}

}  // namespace testing_support
