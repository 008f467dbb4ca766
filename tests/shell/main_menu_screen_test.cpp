/*
 * Runs shell::RunMainMenu on keys queued in advance and checks the rows, colours and pixels it
 * leaves, and the state in which each editing run begins. A recording callback takes the editor's
 * place and fills the document with old text, so that the next run shows whether the menu emptied
 * it. A menu that still wants a key when the queue is empty throws platform::InputClosed; the
 * tests use this to stop it in mid-wait and look at the screen. The whole-screen tests compare
 * against a second program whose menu was given no keys.
 */
#include "shell/main_menu_screen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "sjis/sjis.h"
#include "support/screen_text.h"
#include "support/scripted_keyboard.h"
#include "support/test_program.h"

namespace {

using testing_support::kDown;
using testing_support::kEnter;
using testing_support::kEsc;
using testing_support::kF1;
using testing_support::kLeft;
using testing_support::kUp;
using testing_support::TestProgram;

// Converted from Shift-JIS so that rows compare with the UTF-8 literals here. Lengths are then in
// bytes, not columns: a □ is two columns but three bytes.
std::string Row(const screen::Screen& screen, int row) {
  return sjis::ToUtf8(testing_support::RowText(screen, row));
}

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// What one editing run found when it started.
struct StartedRun {
  std::string fileName;
  int lineCount;
  bool bufferEmpty;
};

// Stands in for the editor: notes how the run was started, then leaves a composition behind in
// the buffer, as an editing run that ends without the closing dialogue would.
struct RecordingEditor {
  // In starting order. A test that calls RunMenuOn twice with one editor collects both calls' runs
  // here.
  std::vector<StartedRun> runs;

  // The callback keeps a pointer to this object, so the RecordingEditor must outlive the menu call
  // that uses it.
  shell::EditingRun Run() {
    return [this](program::Program& program) {
      bool empty = true;
      // Looks at the whole buffer and not just the first LineCount slots, so that text left after
      // the composition's end is noticed too.
      for (const std::string& slot : program.document.TextBuffer) empty = empty && slot.empty();
      runs.push_back({program.FileName, program.document.LineCount, empty});
      // The last slot is filled as well as 0 to 40. A menu that emptied only the slots up to
      // LineCount would leave "old" there, and the next run would record bufferEmpty as false.
      for (int slot = 0; slot <= 40; ++slot) program.document.TextBuffer[slot] = "old";
      program.document.TextBuffer[document::kLastSlot] = "old";
      program.document.LineCount = 40;
      program.FileName = "OLD.TXT";
      program.screen.Clear();
    };
  }
};

// Runs the menu on `keys`; when the keys are used up before item 3 is chosen, the screen stays
// as the menu left it while waiting for the next key.
bool RunMenuOn(TestProgram& test, RecordingEditor& editor, const std::vector<std::string>& keys,
               std::string& choice) {
  // All keys go in before the menu starts, because RunMainMenu returns only when it ends.
  for (const std::string& key : keys) test.keyboard.Push(key);
  try {
    shell::RunMainMenu(test.program, choice, editor.Run());
  } catch (const platform::InputClosed&) {
    // The menu asked for one key more than it was given: it had not ended, and test.screen holds
    // what it showed while waiting.
    return false;
  }
  return true;
}

// Kept in Shift-JIS because it is compared with FileName directly, without the conversion Row
// makes. The full stop is no hex digit, so it ends the last escape.
const char kNewName[] = "\xb1\xc0\xd7\xbc\xb2.txt";  // "ｱﾀﾗｼｲ.txt"

// A text cell, with row and column counted from 1, and the colour expected there.
struct Colour {
  int row, column, colour;
};

void ExpectColours(const screen::Screen& screen, std::initializer_list<Colour> cells) {
  for (const Colour c : cells) {
    EXPECT_EQ(screen.Cell(c.row, c.column).colour, c.colour) << c.row << "," << c.column;
  }
}

// A graphics pixel, with x and y counted from 0, unlike the text cells above.
struct Pixel {
  int x, y, colour;
};

// Pixels of page 0, the one shown.
void ExpectPixels(const screen::Screen& screen, std::initializer_list<Pixel> pixels) {
  for (const Pixel p : pixels) {
    EXPECT_EQ(screen.Pixel(0, p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

TEST(DrawTitleScreen, WritesTheTitleTheBorderAndByRui) {
  screen::Screen screen;
  shell::DrawTitleScreen(screen);

  // A square takes two columns, so 40 of them fill the 80 columns, as do two squares with 76
  // blanks between them.
  const std::string square = "□";
  EXPECT_EQ(Row(screen, 1), Repeat(square, 40));
  EXPECT_EQ(Row(screen, 2), square + std::string(76, ' ') + square);
  EXPECT_EQ(Row(screen, 4), square + std::string(9, ' ') +
                                "【 ど ん ど ん ジ ュ ニ ア 】 D(^_^)D 「作文しようよ！」" +
                                std::string(11, ' ') + square);
  EXPECT_EQ(Row(screen, 6), square + std::string(9, ' ') +
                                "   ［ D o n D o n  Jr. ］  for NEC PC-98*1  Ver1.6" +
                                std::string(17, ' ') + square);
  EXPECT_EQ(Row(screen, 18), square + std::string(76, ' ') + square);
  // "By Rui" covers half of the squares at columns 35 and 41; their other halves go blank.
  EXPECT_EQ(Row(screen, 19), Repeat(square, 17) + " By Rui " + Repeat(square, 19));
  EXPECT_EQ(Row(screen, 20), "");

  // Mostly the first and last cells of each piece of text, so that a colour change made too early
  // or too late shows. On row 19 the squares resume at column 43.
  ExpectColours(screen, {Colour{1, 1, 10}, Colour{1, 80, 10}, Colour{10, 1, 10}, Colour{10, 80, 10},
                         Colour{19, 34, 10}, Colour{19, 43, 10}, Colour{4, 12, 1}, Colour{4, 67, 1},
                         Colour{6, 15, 4}, Colour{6, 61, 4}, Colour{19, 36, 3}, Colour{19, 41, 3}});
  EXPECT_EQ(screen.Colour(), 7);

  // Probes in and just beyond the edges: the outline in colour 5 runs from x 69 to 548 and y 34 to
  // 136, colour 3 starts one pixel inside it, and x 68 and y 33 are still 0. Colour 14 is the
  // shadow below and to the right.
  ExpectPixels(screen, {Pixel{554, 142, 14}, Pixel{549, 137, 14}, Pixel{77, 137, 14},
                        Pixel{76, 137, 0}, Pixel{555, 142, 0}, Pixel{554, 41, 0}, Pixel{70, 35, 3},
                        Pixel{547, 135, 3}, Pixel{69, 34, 5}, Pixel{548, 34, 5}, Pixel{69, 136, 5},
                        Pixel{548, 136, 5}, Pixel{68, 34, 0}, Pixel{300, 33, 0}});
}

TEST(RunMainMenu, ShowsTheMenuWithTheMarkerOnTheFirstItem) {
  TestProgram test;
  RecordingEditor editor;
  // A value the menu must replace: choice is expected to be empty even though no key was ever
  // read.
  std::string choice = "stale";
  ASSERT_FALSE(RunMenuOn(test, editor, {}, choice));
  const screen::Screen& screen = test.screen;

  struct Line {
    int row;
    std::string text;  // from column 15 on, up to the right border
  };
  for (const Line& line : {
           Line{10, "   メ　ニ　ュ　ー    "},
           Line{11, std::string(31, ' ') + " P(+_+)P  ﾌﾟﾝ ﾌﾟﾝ"},
           Line{12, "ま え の 作 文 ････ 1 ◆"},
           Line{13, std::string(31, ' ') + " D(^_^)D　ﾄﾞﾝ ﾄﾞﾝ"},
           Line{14, "あたらしい作文 ････ 2"},
           Line{15, std::string(31, ' ') + " F(^_^)F  ﾌ ﾝ ﾌ ﾝ"},
           Line{16, "お　し　ま　い ････ 3"},
       }) {
    const std::string row = Row(screen, line.row);
    // The border square takes columns 1 and 2 and the 12 blanks columns 3 to 14, which puts the
    // text at column 15.
    const std::string expected = "□" + std::string(12, ' ') + line.text;
    EXPECT_EQ(row.substr(0, expected.size()), expected) << line.row;
    // The last three bytes are one □ in UTF-8, so the right border is still in place after the
    // menu text was written.
    EXPECT_EQ(row.substr(row.size() - 3), "□") << line.row;
  }

  // On row 12 the item runs from column 15 to its digit at column 35 in colour 3, and the marker
  // fills columns 37 and 38 in colour 2.
  ExpectColours(screen,
                {Colour{10, 18, 2}, Colour{10, 35, 2}, Colour{12, 15, 3}, Colour{12, 35, 3},
                 Colour{14, 15, 3}, Colour{16, 15, 7}, Colour{16, 35, 7}, Colour{11, 47, 2},
                 Colour{13, 63, 2}, Colour{15, 47, 2}, Colour{12, 37, 2}, Colour{12, 38, 2}});

  // The menu's box has its outline at x 72 to 545 and y 160 to 334, with a smaller outline inside
  // it from 335,180 to 510,320. The last probe is a shadow pixel of the title's box: the title
  // stays above the menu.
  ExpectPixels(screen,
               {Pixel{551, 337, 14}, Pixel{546, 335, 14}, Pixel{80, 335, 14}, Pixel{79, 335, 0},
                Pixel{552, 337, 0}, Pixel{73, 161, 12}, Pixel{544, 333, 12}, Pixel{72, 160, 2},
                Pixel{545, 160, 2}, Pixel{72, 334, 2}, Pixel{545, 334, 2}, Pixel{335, 180, 2},
                Pixel{510, 320, 2}, Pixel{336, 181, 12}, Pixel{334, 179, 12}, Pixel{554, 142, 14}});
  EXPECT_EQ(choice, "");
}

// Where the marker stands: the menu row whose column 37 shows it.
int MarkerRow(const screen::Screen& screen) {
  // Stays 0 when no row has the marker, which matches no expected row.
  int found = 0;
  // The items stand on rows 12, 14 and 16; the rows between them hold the faces.
  for (int row = 12; row <= 16; row += 2) {
    // The marker is two columns wide, so column 37 must be the left half of a full-width
    // character, and the bytes 81 9F are ◆ in Shift-JIS.
    const screen::TextCell& cell = screen.Cell(row, 37);
    if (cell.kind == screen::TextCell::Kind::FullLeft && cell.bytes[0] == 0x81 &&
        cell.bytes[1] == 0x9f) {
      // Goes on after a find, so that a marker left behind on the row it moved from fails the
      // test.
      EXPECT_EQ(found, 0) << "a second marker on row " << row;
      found = row;
    }
  }
  return found;
}

// The keys leave the menu waiting; markerRow is the screen row, 12, 14 or 16, where the marker
// must then be.
struct MarkerCase {
  const char* name;
  std::vector<std::string> keys;
  int markerRow;
};

// googletest finds this overload by argument type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* out) { *out << c.name; }

class MarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerTest, MovesAsTheKeysSay) {
  TestProgram test;
  RecordingEditor editor;
  std::string choice;
  // False means the menu is still waiting, so none of the keys ended it. With no run recorded
  // either, moving the marker chooses nothing.
  ASSERT_FALSE(RunMenuOn(test, editor, GetParam().keys, choice));
  EXPECT_EQ(MarkerRow(test.screen), GetParam().markerRow);
  EXPECT_TRUE(editor.runs.empty());
}

// From row 12, three Downs go to 14, 16 and back to 12. Esc needs both its cases: from the first
// item Up would reach row 16 too, but from the last item Up would go to 14 while Esc stays.
INSTANTIATE_TEST_SUITE_P(
    Keys, MarkerTest,
    testing::Values(MarkerCase{"Down", {kDown}, 14}, MarkerCase{"DownDown", {kDown, kDown}, 16},
                    MarkerCase{"DownOnTheLastGoesToTheFirst", {kDown, kDown, kDown}, 12},
                    MarkerCase{"UpOnTheFirstGoesToTheLast", {kUp}, 16},
                    MarkerCase{"UpAfterDown", {kDown, kUp}, 12},
                    MarkerCase{"TypedCapitalPIsDown", {"P"}, 14},
                    MarkerCase{"TypedCapitalHIsUp", {"H"}, 16},
                    MarkerCase{"EscGoesToTheLast", {kEsc}, 16},
                    MarkerCase{"EscOnTheLastStays", {kDown, kDown, kEsc}, 16},
                    MarkerCase{"LowerCaseLettersDoNothing", {"p", "h"}, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor calls the menu with its screen still shown (Ctrl+T).
TEST(RunMainMenu, ShowsTheMenuOnACleanScreen) {
  TestProgram reference;
  RecordingEditor editor;
  std::string choice;
  ASSERT_FALSE(RunMenuOn(reference, editor, {}, choice));

  TestProgram test;
  test.screen.Locate(2, 5);
  // Written where the finished title row has only blanks, so border squares alone would not cover
  // it.
  test.screen.Print("editor text", false);
  // These bars lie above the title's box, which starts at y 34, and below the menu's, which ends
  // at y 334. Drawing the boxes does not cover them; the graphics must be cleared first.
  test.screen.FillBox(0, 0, 630, 19, 3);
  test.screen.FillBox(0, 380, 639, 399, 6);
  ASSERT_FALSE(RunMenuOn(test, editor, {}, choice));
  for (int row = 1; row <= screen::kRows; ++row) {
    EXPECT_EQ(Row(test.screen, row), Row(reference.screen, row)) << row;
  }
  for (int y = 0; y < screen::kHeight; ++y) {
    for (int x = 0; x < screen::kWidth; ++x) {
      // ASSERT stops at the first difference, where EXPECT could report one for each pixel of the
      // screen.
      ASSERT_EQ(test.screen.Pixel(0, x, y), reference.screen.Pixel(0, x, y)) << x << "," << y;
    }
  }
}

TEST(RunMainMenu, IgnoresEveryOtherKey) {
  TestProgram reference;
  RecordingEditor editor;
  std::string choice;
  ASSERT_FALSE(RunMenuOn(reference, editor, {}, choice));

  TestProgram test;
  // A typed 0, a digit above 3, a full-width digit, a letter, a burst of two digits, the
  // function and cursor keys other than Up and Down, Backspace.
  ASSERT_FALSE(RunMenuOn(test, editor,
                         {"0", "4", "9", "\x82\x51", "x", "12", kF1, kLeft, "\b", " "}, choice));
  // The marker is text, so a key that moved it would change row 12, 14 or 16 here.
  for (int row = 1; row <= screen::kRows; ++row) {
    EXPECT_EQ(Row(test.screen, row), Row(reference.screen, row)) << row;
  }
  EXPECT_TRUE(editor.runs.empty());
}

// The keys must lead to the menu's end. In runs an empty name stands for item 1 and kNewName for
// item 2.
struct ChoiceCase {
  const char* name;
  std::vector<std::string> keys;
  std::vector<std::string> runs;  // the file name each editing run started with
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class ChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, StartsTheRunsAndEndsOnItemThree) {
  TestProgram test;
  RecordingEditor editor;
  std::string choice;
  ASSERT_TRUE(RunMenuOn(test, editor, GetParam().keys, choice)) << "the menu did not end";
  // A menu that ended too early would leave keys unread.
  EXPECT_EQ(test.keyboard.Remaining(), 0u);
  std::vector<std::string> names;
  for (const StartedRun& run : editor.runs) names.push_back(run.fileName);
  EXPECT_EQ(names, GetParam().runs);
  EXPECT_EQ(choice, "3");
  EXPECT_EQ(test.screen.Colour(), 7);
  for (int row = 1; row <= screen::kRows; ++row) EXPECT_EQ(Row(test.screen, row), "") << row;
  // A point inside the menu's box, so the graphics are gone as well as the text.
  EXPECT_EQ(test.screen.Pixel(0, 300, 200), 0);
}

// In the last case Down and 2 both point at item 2, yet the Enter after that run starts item 1.
// Had the marker stayed, the names would be kNewName twice.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChoiceTest,
    testing::Values(ChoiceCase{"TypedThreeEndsAtOnce", {"3"}, {}},
                    ChoiceCase{"EscThenEnterEnds", {kEsc, kEnter}, {}},
                    ChoiceCase{"UpThenEnterEnds", {kUp, kEnter}, {}},
                    ChoiceCase{"EnterOnTheFirstItem", {kEnter, "3"}, {""}},
                    ChoiceCase{"DownThenEnter", {kDown, kEnter, "3"}, {kNewName}},
                    ChoiceCase{"TypedOneWhereverTheMarkerIs", {kEsc, "1", "3"}, {""}},
                    ChoiceCase{"TypedTwoWhereverTheMarkerIs", {kUp, "2", "3"}, {kNewName}},
                    ChoiceCase{"TwoRunsInARow", {"2", "1", "3"}, {kNewName, ""}},
                    ChoiceCase{
                        "MarkerBackOnItemOneAfterARun", {kDown, "2", kEnter, "3"}, {kNewName, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunMainMenu, ANewCompositionStartsFromEmptyLinesEachTime) {
  TestProgram test;
  RecordingEditor editor;
  std::string choice;
  // Slot 250 lies within these 300 lines. The first run must find this text gone, and the second
  // the text the recording editor left.
  test.program.document.LineCount = 300;
  test.program.document.TextBuffer[250] = "left from before";
  ASSERT_TRUE(RunMenuOn(test, editor, {"2", "2", "3"}, choice));
  ASSERT_EQ(editor.runs.size(), 2u);
  for (const StartedRun& run : editor.runs) {
    EXPECT_EQ(run.fileName, kNewName);
    EXPECT_EQ(run.lineCount, 22);
    EXPECT_TRUE(run.bufferEmpty) << "a slot of the composition before was left";
  }
}

TEST(RunMainMenu, AnEarlierCompositionIsAskedForWithAnEmptyBuffer) {
  TestProgram test;
  RecordingEditor editor;
  std::string choice;
  test.program.FileName = "SAKU.TXT";
  test.program.document.LineCount = 5;
  test.program.document.TextBuffer[3] = "text";
  // Beyond the five lines, so emptying by LineCount alone would miss it.
  test.program.document.TextBuffer[9] = "after the end";
  ASSERT_TRUE(RunMenuOn(test, editor, {"1", "3"}, choice));
  ASSERT_EQ(editor.runs.size(), 1u);
  EXPECT_EQ(editor.runs[0].fileName, "");
  EXPECT_TRUE(editor.runs[0].bufferEmpty);
  // The text was dropped from memory only; no file was written on the way.
  EXPECT_EQ(test.disk.Writes(), 0);
}

TEST(RunMainMenu, LeavesTheDocumentAsTheLastRunLeftIt) {
  TestProgram test;
  RecordingEditor editor;
  std::string choice;
  ASSERT_TRUE(RunMenuOn(test, editor, {"2", "3"}, choice));
  // These are the recording editor's own values: item 3 ends the menu without resetting the name,
  // the line count or the text.
  EXPECT_EQ(test.program.FileName, "OLD.TXT");
  EXPECT_EQ(test.program.document.LineCount, 40);
  EXPECT_EQ(test.program.document.TextBuffer[1], "old");
}

}  // namespace
