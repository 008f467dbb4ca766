// F4: the paragraph and sentence statistics and their paged report.
#pragma once

#include "program/program.h"

namespace analysis {

// Shows the paragraph report page by page and again for as long as the child answers
// "もういちど見ますか(y/n)" with y, Y or ﾝ; returns with the report still on the screen.
void RunParagraphStatistics(program::Program& program);

}  // namespace analysis
