// The special menu's paragraph sort with its screen; it reorders text lines 1 to LineCount.
#pragma once

#include "program/program.h"

namespace whole_text {

// After Enter, sorts the paragraphs by their first character; the leading empty lines are moved
// behind the text in either case.
void SortParagraphs(program::Program& program);

}  // namespace whole_text
