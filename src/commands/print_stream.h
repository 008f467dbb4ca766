// The bytes the printer receives for the composition.
#pragma once

#include <string>

#include "document/document.h"

namespace commands {

inline constexpr int kMaxPrintLineWidth = 76;
inline constexpr int kMaxLinesPerPage = 50;

// The bytes the printer receives for text lines 1 to LineCount: each line cut into printed
// lines of whole characters, at least `lineWidth` bytes each but the last, with CR LF; a form
// feed with CR LF whenever the page counter, which starts at 1, reaches `linesPerPage`; LF CR LF
// at the end. Empty text lines print nothing. `lineWidth` is 1 or more.
std::string PrintStream(const document::Document& document, int lineWidth, int linesPerPage);

}  // namespace commands
