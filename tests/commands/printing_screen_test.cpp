/*
 * Checks printing at two levels: PrintStream as a plain function from document, line width and
 * page length to bytes, and the dialogue around it as seen on the screen, the printer and the
 * editor window. EditorScene sets up a small document and the function-key strip, and its Keys()
 * must queue the answers before the command runs, in the order of the questions: line width, lines
 * per page, then yes or no. When the queue runs dry the keyboard throws InputClosed, and several
 * tests use this to look at the screen as it stands while a key is awaited.
 */
#include "commands/printing_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "commands/function_keys.h"
#include "commands/print_stream.h"
#include "screen/shared_routines.h"
#include "shell/start_up.h"
#include "sjis/sjis.h"
#include "support/screen_text.h"
#include "support/test_program.h"

namespace {

using testing_support::TestProgram;

// Shift-JIS of UTF-8 test text.
std::string Sjis(const std::string& utf8) { return sjis::FromUtf8(utf8).value(); }

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Paragraph i of the list goes to slot i + 1, since the document's text starts at slot 1; slot 0
// keeps its default.
document::Document DocumentOf(const std::vector<std::string>& lines) {
  document::Document document;
  for (std::size_t i = 0; i < lines.size(); ++i) document.TextBuffer[i + 1] = lines[i];
  document.LineCount = static_cast<int>(lines.size());
  return document;
}

// Closes the stream in every case here, even when there is nothing to print.
const std::string kEnd = "\n\r\n";
// Follows a full page, including one filled by the very last line, so that a stream may end with
// kFormFeed + kEnd.
const std::string kFormFeed = "\f\r\n";

struct StreamCase {
  // Also becomes part of the test's name, so it must be unique within its suite and hold only
  // characters that GoogleTest allows there.
  const char* name;
  std::vector<std::string> lines;
  // Counted in bytes, with 2 for a full-width character. A line takes characters while it is
  // shorter than the width, so it may end one byte over: at width 9, four あ make 8 bytes, a fifth
  // is still taken, and the line has 10.
  int lineWidth;
  // A page is fed after linesPerPage - 1 printed lines. Pieces of a split paragraph count one by
  // one and empty paragraphs do not count: with 3, "abcde" at width 2 and then "fg" give the pages
  // ab, cd and e, fg. With 1 no page is ever fed.
  int linesPerPage;
  std::string stream;
};

// GoogleTest finds this by the type of its argument and shows the case's name in messages in place
// of the raw bytes of the struct.
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class PrintStreamTest : public testing::TestWithParam<StreamCase> {};

TEST_P(PrintStreamTest, SendsTheseBytes) {
  const StreamCase& c = GetParam();
  EXPECT_EQ(commands::PrintStream(DocumentOf(c.lines), c.lineWidth, c.linesPerPage), c.stream);
}

const std::string kA = Sjis("あ");

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintStreamTest,
    testing::Values(
        StreamCase{"NothingToPrint", {}, 76, 40, kEnd},
        StreamCase{
            "EmptyLinesPrintNothing", {"", "ab", "", "", "c", ""}, 76, 40, "ab\r\nc\r\n" + kEnd},
        StreamCase{"ThirtyEightFullWidthFitOneLine",
                   {Repeat(kA, 38)},
                   76,
                   40,
                   Repeat(kA, 38) + "\r\n" + kEnd},
        StreamCase{"ThirtyNineFullWidthTakeASecondLine",
                   {Repeat(kA, 39)},
                   76,
                   40,
                   Repeat(kA, 38) + "\r\n" + kA + "\r\n" + kEnd},
        StreamCase{"AFullWidthCharacterAtTheLimitMakesTheLineOneByteLonger",
                   {"a" + Repeat(kA, 9)},
                   9,
                   40,
                   "a" + Repeat(kA, 4) + "\r\n" + Repeat(kA, 5) + "\r\n" + kEnd},
        StreamCase{"ALongerLineLeavesNothingForTheLastTry",
                   {std::string(75, 'x') + kA},
                   76,
                   40,
                   std::string(75, 'x') + kA + "\r\n" + kEnd},
        StreamCase{"HalfWidthLinesOfTheWidth", {"abcdefg"}, 3, 40, "abc\r\ndef\r\ng\r\n" + kEnd},
        StreamCase{"ALoneLeadByteAtTheEndIsACharacter", {"ab\x88"}, 2, 40, "ab\r\n\x88\r\n" + kEnd},
        StreamCase{"TwoLinesPerPageHoldOneLineEach",
                   {"a", "b", "c"},
                   76,
                   2,
                   "a\r\n" + kFormFeed + "b\r\n" + kFormFeed + "c\r\n" + kFormFeed + kEnd},
        StreamCase{
            "OneLinePerPageNeverFeedsAPage", {"a", "b", "c"}, 76, 1, "a\r\nb\r\nc\r\n" + kEnd},
        StreamCase{"PagesCountPrintedLines",
                   {"abcde", "", "fg"},
                   2,
                   3,
                   "ab\r\ncd\r\n" + kFormFeed + "e\r\nfg\r\n" + kFormFeed + kEnd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintStream, FortyLinesPerPageHoldThirtyNine) {
  // 80 lines fill two pages of 39, and the 2 left over end without a form feed.
  const document::Document document = DocumentOf(std::vector<std::string>(80, "x"));
  const std::string page = Repeat("x\r\n", 39) + kFormFeed;
  EXPECT_EQ(commands::PrintStream(document, 76, 40), page + page + "x\r\nx\r\n" + kEnd);
}

TEST(PrintStream, PrintsOnlyTheDocument) {
  document::Document document = DocumentOf({"a"});
  // Slot 2 lies past a LineCount of 1 and slot 0 before the first paragraph; neither may reach the
  // printer.
  document.TextBuffer[2] = "typed after the end";
  document.TextBuffer[0] = "slot zero";
  EXPECT_EQ(commands::PrintStream(document, 76, 40), "a\r\n" + kEnd);
}

// A program in the editor: its title bar with the function-key strip at the bottom.
struct EditorScene {
  TestProgram test;
  editor::EditorWindow window;

  EditorScene() {
    // The strip must be made before the title bar is drawn, because DrawTitleBar takes the
    // finished image.
    shell::MakeFunctionKeyStrip(test.program);
    screen::DrawTitleBar(test.screen, test.program.FunctionKeyStrip, "SAKU.TXT");
    test.program.document.TextBuffer[1] = Sjis("あいう");
    test.program.document.TextBuffer[2] = "abc";
    // Slot 3 is left empty, so the document ends with a paragraph that prints nothing.
    test.program.document.LineCount = 3;
  }

  void Keys(const std::vector<std::string>& keys) {
    // An element is delivered as one key even when it has several characters, such as "40"; the
    // Enter that ends an answer is an element of its own.
    for (const std::string& key : keys) test.keyboard.Push(key);
  }

  // Whether the strip's place at (2, 358) shows the strip, or with `shown` false nothing.
  bool StripShown(bool shown = true) const {
    const screen::Image& strip = test.program.FunctionKeyStrip;
    for (int y = 0; y < strip.height; ++y) {
      for (int x = 0; x < strip.width; ++x) {
        // With `shown` false the whole area must be 0, so a strip that is only partly erased fails
        // too.
        const int expected = shown ? strip.pixels[y * strip.width + x] : 0;
        if (test.screen.Pixel(0, 2 + x, 358 + y) != expected) return false;
      }
    }
    return true;
  }
};

struct SettingsCase {
  const char* name;
  // Given in order, with the accepted answer last. The ones before it must be refused and the
  // question asked again.
  std::vector<std::string> lineWidthAnswers;
  int lineWidth;
  std::vector<std::string> linesPerPageAnswers;
  int linesPerPage;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class AskPrintSettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(AskPrintSettingsTest, AsksUntilAWholeNumberInRange) {
  const SettingsCase& c = GetParam();
  EditorScene scene;
  // Without this, the last check would also pass if the strip had never been drawn.
  ASSERT_TRUE(scene.StripShown());
  for (const std::string& answer : c.lineWidthAnswers) scene.Keys({answer, "\r"});
  for (const std::string& answer : c.linesPerPageAnswers) scene.Keys({answer, "\r"});
  commands::AskPrintSettings(scene.test.program, scene.window);
  // An empty queue shows that the refused answers were really read and that the asking stopped at
  // the first valid one.
  EXPECT_EQ(scene.test.keyboard.Remaining(), 0u);
  EXPECT_EQ(scene.window.LineWidth, c.lineWidth);
  EXPECT_EQ(scene.window.LinesPerPage, c.linesPerPage);
  EXPECT_TRUE(scene.StripShown(false)) << "the strip stays off";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AskPrintSettingsTest,
    testing::Values(SettingsCase{"FirstAnswersTaken", {"40"}, 40, {"20"}, 20},
                    SettingsCase{"TheLimits", {"76"}, 76, {"50"}, 50},
                    SettingsCase{"TheLowestValues", {"1"}, 1, {"1"}, 1},
                    SettingsCase{"OutOfRangeAskedAgain", {"0", "77", "9"}, 9, {"0", "51", "2"}, 2},
                    SettingsCase{"FractionsAskedAgain", {"40.5", "0.5", "30"}, 30, {"2.5", "3"}, 3},
                    SettingsCase{
                        "NegativeAndEmptyAskedAgain", {"-5", "", "12"}, 12, {"-1", "", "4"}, 4},
                    SettingsCase{"WholeNumbersWrittenWithAPoint", {"38.0"}, 38, {"7."}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AskPrintSettings, AsksOnRowNineteenAndBlanksTheScrolledQuestion) {
  EditorScene scene;
  // Only the width is answered, so the second question finds no input and throws, leaving the
  // screen as it looks while that question waits.
  scene.Keys({"9", "\r"});
  EXPECT_THROW(commands::AskPrintSettings(scene.test.program, scene.window), platform::InputClosed);
  // The first answer's line end moved the question up to row 18, where it was blanked; the
  // second question waits on row 19.
  const std::string row18 = sjis::ToUtf8(testing_support::RowText(scene.test.screen, 18));
  EXPECT_EQ(row18.find("D^_^D"), std::string::npos) << row18;
  EXPECT_EQ(sjis::ToUtf8(testing_support::RowText(scene.test.screen, 19)),
            std::string(9, ' ') + "D^_^D １ページは何行?");
}

TEST(RunPrintCommand, PrintsOnYesAndRestartsTheEditorScreen) {
  for (const std::string yes : {"Y", "y"}) {
    EditorScene scene;
    scene.Keys({"5", "\r", "2", "\r", yes});
    commands::RunPrintCommand(scene.test.program, scene.window);
    const auto& printer = scene.test.printer;
    // Must stop the test on failure, since jobs[0] is read below.
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_FALSE(printer.jobOpen);
    EXPECT_FALSE(printer.sentOutsideAJob);
    // At width 5 the six bytes of あいう still make one line, as the third character starts at 4
    // bytes. With 2 lines per page, both printed lines are followed by a form feed.
    EXPECT_EQ(printer.jobs[0], commands::PrintStream(scene.test.program.document, 5, 2));
    EXPECT_EQ(scene.window.LineWidth, 5);
    EXPECT_EQ(scene.window.LinesPerPage, 2);
    EXPECT_EQ(scene.window.RedrawFrom, 1);
    EXPECT_EQ(scene.window.EditorRequest, editor::kRestartScreen);
    // AskPrintSettings leaves the strip off, so the print command has to put it back.
    EXPECT_TRUE(scene.StripShown());
    // Ten full-width spaces cover 20 columns, enough for the 19 of the question. They remain as
    // characters in the row, so it does not read as empty.
    EXPECT_EQ(sjis::ToUtf8(testing_support::RowText(scene.test.screen, 19)),
              std::string(9, ' ') + Repeat("　", 10))
        << "the question blanked";
  }
}

// The answers scrolled the editor window up with the text layer, so the screen is built again.
TEST(RunPrintCommand, OnNoKeepsTheSettingsPrintsNothingAndRestartsTheEditorScreen) {
  for (const std::string no : {"N", "n"}) {
    EditorScene scene;
    scene.Keys({"30", "\r", "10", "\r", no});
    commands::RunPrintCommand(scene.test.program, scene.window);
    EXPECT_TRUE(scene.test.printer.jobs.empty());
    // The settings are stored as they are answered, before the yes-or-no question, so a no does
    // not undo them.
    EXPECT_EQ(scene.window.LineWidth, 30);
    EXPECT_EQ(scene.window.LinesPerPage, 10);
    EXPECT_EQ(scene.window.RedrawFrom, 1);
    EXPECT_EQ(scene.window.EditorRequest, editor::kRestartScreen);
    EXPECT_TRUE(scene.StripShown());
  }
}

TEST(RunPrintCommand, WaitsForYesOrNoOverEveryOtherKey) {
  EditorScene scene;
  // "yes" and "YN" arrive as single keys, so looking at the first character alone would wrongly
  // accept them. The key must be exactly one half-width letter.
  scene.Keys({"76", "\r", "40", "\r", "x", "\r", "\x1b", testing_support::kF1, "yes", "YN", "1",
              "\x82\x78"});  // the last one is a full-width Ｙ
  EXPECT_THROW(commands::RunPrintCommand(scene.test.program, scene.window), platform::InputClosed);
  EXPECT_TRUE(scene.test.printer.jobs.empty());
  EXPECT_EQ(sjis::ToUtf8(testing_support::RowText(scene.test.screen, 19)),
            std::string(9, ' ') + "いんさつする？(Y/N)");
}

TEST(RunPrintCommand, TellsWhenThePrinterFailsAndLeavesTheTextAlone) {
  EditorScene scene;
  scene.test.printer.fails = true;
  // Compared further down with a second scene. That works because the EditorScene constructor
  // gives both scenes the same text.
  const auto before = scene.test.program.document.TextBuffer;
  // No key follows the y, so the run stops with the failure message still on the screen; the
  // second scene adds a space to get past it.
  scene.Keys({"76", "\r", "40", "\r", "y"});
  EXPECT_THROW(commands::RunPrintCommand(scene.test.program, scene.window), platform::InputClosed);
  EXPECT_EQ(sjis::ToUtf8(testing_support::RowText(scene.test.screen, 19)),
            std::string(9, ' ') + "P(+_+)P いんさつできなかったよ．");
  EXPECT_NE(sjis::ToUtf8(testing_support::RowText(scene.test.screen, 17)).find("キーをどれか"),
            std::string::npos)
      << "waits for a key";

  EditorScene after;
  after.test.printer.fails = true;
  after.Keys({"76", "\r", "40", "\r", "y", " "});
  commands::RunPrintCommand(after.test.program, after.window);
  // The failed job is still counted once: the command does not try again.
  EXPECT_EQ(after.test.printer.jobs.size(), 1u);
  EXPECT_EQ(after.test.program.document.TextBuffer, before);
  EXPECT_EQ(after.test.program.document.LineCount, 3);
  EXPECT_EQ(after.window.EditorRequest, editor::kRestartScreen);
  EXPECT_EQ(sjis::ToUtf8(testing_support::RowText(after.test.screen, 19)),
            std::string(9, ' ') + Repeat("　", 10))
      << "the message blanked";
  EXPECT_TRUE(after.StripShown());
}

// After a printout one line says where it went, until a key is pressed; a printer that does not
// say (the replay tool's) adds no line and no key.
TEST(RunPrintCommand, TellsWhereThePrintoutWent) {
  using Kind = platform::PrintoutPlace::Kind;
  // 77 characters, too long for the row. The text before the path takes 21 columns, counting 2 for
  // …, and the text after it 13, which leaves 45 of the 79 for the end of the path. The usual
  // indent of 9 is dropped as well.
  const std::string longPath = "/home/hanako/" + std::string(50, 'd') + "/print-001.pdf";
  struct Case {
    platform::PrintoutPlace place;
    std::string row19;  // as the key is awaited
  };
  const Case cases[] = {
      {{Kind::Printer, ""}, std::string(9, ' ') + "D(^_^)D プリンターでいんさつしたよ．"},
      {{Kind::File, "~/print-001.pdf"},
       std::string(9, ' ') + "D(^_^)D いんさつは ~/print-001.pdf にできたよ．"},
      // Cut from the left to fit the row's 79 columns.
      {{Kind::File, longPath},
       "D(^_^)D いんさつは …" + longPath.substr(longPath.size() - 45) + " にできたよ．"},
  };
  for (const Case& c : cases) {
    EditorScene scene;
    scene.test.printer.place = c.place;
    scene.Keys({"76", "\r", "40", "\r", "y"});
    EXPECT_THROW(commands::RunPrintCommand(scene.test.program, scene.window),
                 platform::InputClosed);
    EXPECT_EQ(sjis::ToUtf8(testing_support::RowText(scene.test.screen, 19)), c.row19);
    EXPECT_NE(sjis::ToUtf8(testing_support::RowText(scene.test.screen, 17)).find("キーをどれか"),
              std::string::npos);
  }
  EditorScene untold;
  // No key is queued after the y. If the command waited for one here, it would throw InputClosed
  // and not return.
  untold.Keys({"76", "\r", "40", "\r", "y"});
  commands::RunPrintCommand(untold.test.program, untold.window);
  EXPECT_EQ(untold.test.printer.jobs.size(), 1u);
  EXPECT_EQ(untold.window.EditorRequest, editor::kRestartScreen);
}

TEST(RunFunctionKeyCommand, F2RunsThePrintCommand) {
  EditorScene scene;
  scene.Keys({"20", "\r", "3", "\r", "y"});
  // The length is needed because the key starts with a zero byte; built from the literal alone,
  // the string would be empty.
  commands::RunFunctionKeyCommand(scene.test.program, scene.window, std::string("\0<", 2));
  ASSERT_EQ(scene.test.printer.jobs.size(), 1u);
  EXPECT_EQ(scene.test.printer.jobs[0], commands::PrintStream(scene.test.program.document, 20, 3));
  EXPECT_EQ(scene.window.EditorRequest, editor::kRestartScreen);
}

}  // namespace
