/*
 * Draws the title bar first, then prints the blinking green notice at its fixed place and sets the
 * colour back to white, so that later output does not inherit the blinking.
 */
#include "analysis/analysis_notice.h"

#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "sjis/message_text.h"

namespace analysis {

namespace {

constexpr screen::Place kNotice{11, 15};

}  // namespace

void ShowAnalysisNotice(program::Program& program) {
  screen::Screen& screen = program.screen;
  screen::DrawTitleBar(screen, program.FunctionKeyStrip, program.FileName);
  screen.Locate(kNotice.row, kNotice.column);
  screen.SetColour(screen::kBlinking + screen::kGreen);
  screen.Print(sjis::MessageText("ぶ　ん　せ　き　ち　ゅ　う！"), true);
  screen.SetColour(screen::kWhite);
}

}  // namespace analysis
