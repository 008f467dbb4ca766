// The special menu's word listing with its screens; it reads text lines 1 to LineCount.
#pragma once

#include "program/program.h"

namespace whole_text {

// After Enter, asks the word and the listing's file name and writes the listing there; Esc at
// the name goes back to the composition with nothing written.
void WriteWordListing(program::Program& program);

}  // namespace whole_text
