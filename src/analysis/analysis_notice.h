// The notice shown while an analysis counts.
#pragma once

#include "program/program.h"

// Clears the screen, draws the title bar with the file name and shows the blinking notice.
void ShowAnalysisNotice(program::Program& program);
