#include "analysis/analysis_notice.h"

#include "screen/shared_routines.h"
#include "sjis/message_text.h"

void ShowAnalysisNotice(program::Program& program) {
  screen::Screen& screen = program.screen;
  screen::DrawTitleBar(screen, program.FunctionKeyStrip, program.FileName);
  screen.Locate(11, 15);
  screen.SetColour(18);
  screen.Print(sjis::MessageText("ぶ　ん　せ　き　ち　ゅ　う！"), true);
  screen.SetColour(7);
}
