#include "analysis/paragraph_counts_screen.h"

#include <string>
#include <vector>

#include "analysis/analysis_notice.h"
#include "analysis/paragraph_counts.h"
#include "screen/colours.h"
#include "screen/shared_routines.h"
#include "screen/text_at.h"
#include "sjis/message_text.h"

namespace analysis {

namespace {

using sjis::MessageText;

// The summary, and the note of paragraphs without an indent on the row below it.
constexpr screen::Place kSummary{4, 3};
constexpr int kFirstListRow = 7;
// A page is full at every report line whose number is a multiple of this.
constexpr std::size_t kPageEnd = 9;

bool AsksForMore(const std::string& key) {
  return key == "y" || key == "Y" || key == MessageText("ﾝ");
}

void ShowHeading(program::Program& program, const std::vector<std::string>& report,
                 bool unindented) {
  screen::Screen& screen = program.screen;
  screen::DrawTitleBar(screen, program.FunctionKeyStrip, program.FileName);
  screen::WriteMessageAt(screen, kResultHeading, " し ら べ た け っ か ", true);
  screen::WriteAt(screen, kSummary, report[0], true);
  if (unindented) {
    screen::WriteAt(screen, kSummary.row + 1, kSummary.column, report[1], false);
    screen.SetColour(screen::kBlinking + screen::kRed);
    screen.Print(" P(+_+)P ", true);
    screen.SetColour(screen::kWhite);
  }
}

// The paragraph rows from row 7 down, pausing whenever a page is full.
void ListParagraphs(program::Program& program, const std::vector<std::string>& report) {
  screen::Screen& screen = program.screen;
  for (std::size_t line = 2; line < report.size(); ++line) {
    screen.Print(report[line], true);
    if (line % kPageEnd == 0) {
      screen::WaitForAnyKey(screen, program.keyboard);
      screen::ClearRows(screen, kFirstListRow, 16);
      screen.Locate(kFirstListRow, 1);
    }
  }
}

}  // namespace

void RunParagraphStatistics(program::Program& program) {
  screen::Screen& screen = program.screen;
  ShowAnalysisNotice(program);
  const ParagraphStatistics statistics = CountParagraphs(program.document);
  const std::vector<std::string> report = BuildParagraphReport(statistics);
  ShowHeading(program, report, statistics.unindented > 0);
  screen.Locate(kFirstListRow, 1);
  std::string answer;
  do {
    ListParagraphs(program, report);
    screen.Print("", true);
    screen.Print(MessageText("もういちど見ますか(y/n)"), true);
    answer = screen::WaitForKey(screen, program.keyboard);
    screen.Locate(kFirstListRow, 1);
  } while (AsksForMore(answer));
}

}  // namespace analysis
