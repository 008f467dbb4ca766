#include "analysis/sentence_endings_screen.h"

#include "analysis/analysis_notice.h"
#include "analysis/sentence_endings.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"

namespace {

using analysis::kEndingClasses;
using sjis::MessageText;

constexpr int kFirstColumnEntries = 13;

void ShowVerdict(screen::Screen& screen, bool mixed) {
  screen::WriteMessageAt(screen, 4, 3,
                         mixed ? "ていねいな言いかたとふつうの言いかたがまじっています。"
                               : "ぶんまつはととのっているようです。",
                         false);
  screen.SetColour(20);
  screen.Print(mixed ? " P(+_+)P " : " F(^_^)F ", true);
  screen.SetColour(7);
}

// The classes found, 13 to the first column (rows 6 to 18) and the rest in the second.
void ListClasses(screen::Screen& screen, const analysis::SentenceEndings& endings) {
  int listed = 0;
  for (int i = 0; i < analysis::kEndingClassCount; ++i) {
    if (endings.counts[i] == 0) continue;
    ++listed;
    if (listed <= kFirstColumnEntries) {
      screen.Locate(listed + 5, 6);
    } else {
      screen.Locate(listed - 8, 36);
    }
    screen.Print(MessageText(kEndingClasses[i].label) +
                     sjis::FitField(sjis::NumberText(static_cast<double>(endings.counts[i])), 3) +
                     MessageText("こ"),
                 true);
  }
}

}  // namespace

void RunSentenceEndingCheck(program::Program& program) {
  screen::Screen& screen = program.screen;
  ShowAnalysisNotice(program);
  const analysis::SentenceEndings endings = analysis::CountSentenceEndings(program.document);
  screen::DrawTitleBar(screen, program.FunctionKeyStrip, program.FileName);
  screen::WriteMessageAt(screen, 3, 20, "ぶ ん ま つ の か た ち", true);
  ShowVerdict(screen, endings.Mixed());
  ListClasses(screen, endings);
  screen::WaitForAnyKey(screen, program.keyboard);
}
