// The special menu's word replacement with its screens; it changes text lines 1 to LineCount.
#pragma once

#include "program/program.h"

namespace whole_text {

// Asks the word and its replacement until the child confirms with Enter, then replaces.
void ReplaceWord(program::Program& program);

}  // namespace whole_text
