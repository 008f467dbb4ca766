// The notice shown while an analysis counts.
#pragma once

#include "program/program.h"
#include "screen/text_at.h"

namespace analysis {

// Where each analysis's result screen writes its heading under the title bar.
inline constexpr screen::Place kResultHeading{3, 20};

// Clears the screen, draws the title bar with the file name and shows the blinking notice.
void ShowAnalysisNotice(program::Program& program);

}  // namespace analysis
