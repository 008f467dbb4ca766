// F5: the sentence-ending style check and its result screen.
#pragma once

#include "shell/program.h"

// Tells whether polite and plain endings are mixed, lists the ending classes found and waits
// for a key; returns with the result still on the screen.
void RunSentenceEndingCheck(Program& program);
