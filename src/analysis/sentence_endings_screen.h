// F5: the sentence-ending style check and its result screen.
#pragma once

#include "program/program.h"

namespace analysis {

// Tells whether polite and plain endings are mixed, lists the ending classes found and waits
// for a key; returns with the result still on the screen.
void RunSentenceEndingCheck(program::Program& program);

}  // namespace analysis
