// The special menu's sentence split with its screen; it cuts text lines 1 to LineCount.
#pragma once

#include "program/program.h"

namespace whole_text {

// After Enter, cuts every paragraph into its sentences.
void SplitIntoSentences(program::Program& program);

}  // namespace whole_text
