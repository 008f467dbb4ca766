// F3: the kanji usage analysis and its result screen.
#pragma once

#include "program/program.h"

namespace analysis {

// Counts the kanji of the composition by grade, shows the result with the verdict and waits for
// a key; returns with the screen cleared and only the title bar drawn.
void RunKanjiAnalysis(program::Program& program);

}  // namespace analysis
