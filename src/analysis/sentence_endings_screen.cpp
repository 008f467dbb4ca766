/*
 * Draws the result of the sentence-ending check from a single tally of the document. The notice
 * goes up first, then the endings are counted, and the verdict and the class list both read that
 * one SentenceEndings, so they cannot disagree. Nothing is kept between runs.
 */
#include "analysis/sentence_endings_screen.h"

#include "analysis/analysis_notice.h"
#include "analysis/sentence_endings.h"
#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"

namespace analysis {

namespace {

using sjis::MessageText;

constexpr screen::Place kVerdict{4, 3};
constexpr int kFirstColumnEntries = 13;
constexpr screen::Place kFirstColumn{6, 6};
constexpr screen::Place kSecondColumn{6, 36};

void ShowVerdict(screen::Screen& screen, bool mixed) {
  screen::WriteMessageAt(screen, kVerdict,
                         mixed ? "ていねいな言いかたとふつうの言いかたがまじっています。"
                               : "ぶんまつはととのっているようです。",
                         false);
  // The face has no place of its own and follows wherever the message left the cursor. White must
  // come back afterwards, or the class list would be drawn in blinking red too.
  screen.SetColour(screen::kBlinking + screen::kRed);
  screen.Print(mixed ? " P(+_+)P " : " F(^_^)F ", true);
  screen.SetColour(screen::kWhite);
}

// The classes found, 13 to the first column (rows 6 to 18) and the rest in the second.
void ListClasses(screen::Screen& screen, const SentenceEndings& endings) {
  // Counts only the classes shown, so absent ones leave no gap. The 13th stands on row 18; the
  // 14th starts the second column at row 6 + 14 - 13 - 1 = 6.
  int listed = 0;
  for (int i = 0; i < kEndingClassCount; ++i) {
    if (endings.counts[i] == 0) continue;
    ++listed;
    if (listed <= kFirstColumnEntries) {
      screen.Locate(kFirstColumn.row + listed - 1, kFirstColumn.column);
    } else {
      screen.Locate(kSecondColumn.row + listed - kFirstColumnEntries - 1, kSecondColumn.column);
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
  const SentenceEndings endings = CountSentenceEndings(program.document);
  screen::DrawTitleBar(screen, program.FunctionKeyStrip, program.FileName);
  screen::WriteMessageAt(screen, kResultHeading, "ぶ ん ま つ の か た ち", true);
  ShowVerdict(screen, endings.Mixed());
  ListClasses(screen, endings);
  screen::WaitForAnyKey(screen, program.keyboard);
}

}  // namespace analysis
