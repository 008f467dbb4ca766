/*
 * Runs the kanji count between two screens: the notice stays up while CountKanjiUsage works, and
 * ShowResult then draws the figures and the verdict in its place. The result stays until a key is
 * pressed, after which only the title bar is drawn again. The table counted by comes from the year
 * held in the program.
 */
#include "analysis/kanji_usage_screen.h"

#include <string>
#include <string_view>

#include "analysis/analysis_notice.h"
#include "analysis/kanji_table.h"
#include "analysis/kanji_usage.h"
#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "sjis/message_text.h"
#include "sjis/number_text.h"

namespace analysis {

namespace {

using sjis::MessageText;

// The face is printed in its own colour; the message follows it in green whatever the verdict.
struct VerdictLook {
  std::string_view Face;
  int FaceColour;
  std::string_view Message;
};

// In the order of KanjiVerdict: too few, a few too few, just right, too many.
constexpr VerdictLook kVerdictLooks[] = {
    {" 　　　 P(;_;)P ", screen::kBlinking + screen::kRed, "  プンプン。何だか漢字が少ないよ。"},
    {"　　　  D(^_^;D ", screen::kBlinking + screen::kRed,
     "  どんどん。漢字がちょっとすくなめです。"},
    {"  　　　＼(^_^)／", screen::kBlinking + screen::kGreen,
     "  ふんふん。漢字の割合がちょうどいいなあ。"},
    {"　　　  P(+_+)P ", screen::kBlinking + screen::kRed, "  プンプン。漢字が多くて読みにくい！"},
};

// The grades 1 to 6 one to a row, then the four rows of totals, then the verdict.
constexpr int kFirstGradeRow = 5;
// The grades fill rows 5 to 10, so the totals take rows 11 to 14 and row 15 stays blank above the
// verdict. Another row of totals would need kVerdictRow moved too.
constexpr int kTotalsRow = 11;
constexpr int kVerdictRow = 16;

std::string Number(long long value) { return sjis::NumberText(static_cast<double>(value)); }

void ShowResult(program::Program& program, const KanjiUsage& usage) {
  screen::Screen& screen = program.screen;
  screen::DrawTitleBar(screen, program.FunctionKeyStrip, program.FileName);
  screen::WriteMessageAt(screen, kResultHeading, " し ら べ た け っ か ", false);
  for (int grade = 1; grade <= 6; ++grade) {
    // The grade serves as the index into C as it stands, because C[0] holds the kanji of no grade.
    screen::WriteAt(screen, kFirstGradeRow - 1 + grade, 1,
                    "   " + Number(grade) + MessageText("ねんせいのかん字は") +
                        Number(usage.C[grade]) + MessageText("こ ありました。"),
                    false);
  }
  // Kanji of no grade and those beyond level 1 are added here, and the next row gives the second
  // group alone as a part of this sum: with C[0] = 3 and C[7] = 2 the rows show 5 and 2.
  screen::WriteAt(screen, kTotalsRow, 1,
                  MessageText("    小学校でならわないかん字が") + Number(usage.C[0] + usage.C[7]) +
                      MessageText("こ ありました。"),
                  false);
  screen::WriteAt(screen, kTotalsRow + 1, 1,
                  MessageText("    その中でとても難しい漢字は    ") + Number(usage.C[7]) +
                      MessageText("こ でした。"),
                  false);
  screen::WriteAt(screen, kTotalsRow + 2, 1,
                  MessageText("    もじはぜんぶで") + Number(usage.N) +
                      MessageText("こで，つかわれているかん字が") + Number(usage.M) +
                      MessageText("こ。"),
                  false);
  screen::WriteAt(
      screen, kTotalsRow + 3, 1,
      MessageText("    したがって漢字は") + sjis::NumberText(usage.P()) + MessageText("％です．"),
      false);

  // The verdict's numeric value picks the entry, so kVerdictLooks and KanjiVerdict must change
  // together. A share of 1234 is AFewTooFew, value 1, and takes the second entry.
  const VerdictLook& look = kVerdictLooks[static_cast<int>(JudgeKanjiShare(usage.shareHundredths))];
  screen.Locate(kVerdictRow, 1);
  screen.SetColour(look.FaceColour);
  screen.Print(MessageText(look.Face), false);
  screen.SetColour(screen::kGreen);
  screen.Print(MessageText(look.Message), false);
  screen.SetColour(screen::kWhite);
}

}  // namespace

void RunKanjiAnalysis(program::Program& program) {
  ShowAnalysisNotice(program);
  // The count is an argument, so it is finished before ShowResult starts and clears the notice.
  ShowResult(program, CountKanjiUsage(program.document, KanjiTableOfYear(program.KanjiTableYear)));
  screen::WaitForAnyKey(program.screen, program.keyboard);
  screen::DrawTitleBar(program.screen, program.FunctionKeyStrip, program.FileName);
}

}  // namespace analysis
