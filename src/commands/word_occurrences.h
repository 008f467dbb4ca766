// How often a word occurs in the composition.
#pragma once

#include <string_view>

#include "document/document.h"

namespace commands {

// Occurrences of `word` in text lines 1 to LineCount, tried at every character of a line, so
// that overlapping occurrences all count; never across two lines. An empty word occurs 0 times.
long long CountOccurrences(const document::Document& document, std::string_view word);

}  // namespace commands
