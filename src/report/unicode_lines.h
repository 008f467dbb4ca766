// A composition's lines as Unicode characters, index for index as SplitCharacters counts them,
// so that the places the analyses give are places in these lines too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"

namespace report {

// Entry i - 1 holds text line i, for lines 1 to LineCount.
std::vector<std::u32string> UnicodeLines(const document::Document& document);

// Unicode characters as UTF-8.
std::string Utf8Of(std::u32string_view text);

}  // namespace report
