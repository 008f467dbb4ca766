/*
 * Checks how a stream of printer bytes is laid out as sheets of text lines. A table of small jobs
 * tries carriage returns, line feeds and form feeds, and two further tests fill sheets to their
 * limit: one with plain numbered lines, one with a document sent through the print command's own
 * stream first.
 */
#include "platform/printed_pages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "commands/print_stream.h"

namespace {

using platform::kLinesPerSheet;
using platform::PrintedSheet;
using platform::PrintSheets;

struct SheetCase {
  const char* name;
  std::string job;
  std::vector<PrintedSheet> sheets;
};

// gtest calls this to name the parameter in its messages; without it the struct would be shown as
// raw bytes.
void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class PrintSheetsTest : public testing::TestWithParam<SheetCase> {};

TEST_P(PrintSheetsTest, LaysTheJobOut) {
  EXPECT_EQ(PrintSheets(GetParam().job), GetParam().sheets);
}

// In "abc\rX" the X overwrites column 0 and leaves "Xbc", while a bare line feed after "ab" stays
// at column 2, so "cd" gets two spaces before it. The case names become test names, so they must
// be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintSheetsTest,
    testing::Values(SheetCase{"NothingPrinted", "\n\r\n", {}},
                    SheetCase{"Lines", "ab\r\ncd\r\n\n\r\n", {{"ab", "cd"}}},
                    SheetCase{"EmptyLinesBetween", "a\r\n\r\n\r\nb\r\n", {{"a", "", "", "b"}}},
                    SheetCase{"FormFeedStartsASheetAndTheLineAfterItIsBlank",
                              "a\r\n\f\r\nb\r\n\n\r\n",
                              {{"a"}, {"", "b"}}},
                    SheetCase{"AFormFeedAtTheEndLeavesNoBlankSheet", "a\r\n\f\r\n\n\r\n", {{"a"}}},
                    SheetCase{"FullWidthBytesKept", "\x82\xa0\x82\xa2\r\n", {{"\x82\xa0\x82\xa2"}}},
                    SheetCase{"CarriageReturnAloneOverprints", "abc\rX\r\n", {{"Xbc"}}},
                    SheetCase{"LineFeedAloneKeepsTheColumn", "ab\ncd\r\n", {{"ab", "  cd"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintSheets, TextPastTheLastLineGoesOnTheNextSheet) {
  std::string job;
  // One line more than fits, numbered from 0, so the line carried over reads kLinesPerSheet
  // itself.
  for (int line = 0; line < kLinesPerSheet + 1; ++line) job += std::to_string(line) + "\r\n";
  const auto sheets = PrintSheets(job);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].size(), static_cast<std::size_t>(kLinesPerSheet));
  EXPECT_EQ(sheets[0].back(), std::to_string(kLinesPerSheet - 1));
  EXPECT_EQ(sheets[1], PrintedSheet{std::to_string(kLinesPerSheet)});
}

// The longest pages the print settings allow fill a sheet each, so every form feed is a sheet.
TEST(PrintSheets, FiftyLinesPerPageFitOneSheetEach) {
  document::Document document;
  document.LineCount = 120;
  // The lines of the document are stored from slot 1, not 0.
  for (int slot = 1; slot <= 120; ++slot) document.TextBuffer[slot] = std::to_string(slot);
  const auto sheets = PrintSheets(commands::PrintStream(document, 76, commands::kMaxLinesPerPage));
  ASSERT_EQ(sheets.size(), 3u);
  // Sheet one holds 1 to 49. Each later sheet begins with the blank line after the form feed, so
  // sheet two is that blank and 50 to 98, and sheet three starts its text at 99.
  EXPECT_EQ(sheets[0].size(), 49u);
  EXPECT_EQ(sheets[0].front(), "1");
  EXPECT_EQ(sheets[1].size(), 50u);
  EXPECT_EQ(sheets[1][0], "");
  EXPECT_EQ(sheets[1][1], "50");
  EXPECT_EQ(sheets[2][1], "99");
  EXPECT_EQ(sheets[2].back(), "120");
}

}  // namespace
