// Enter, Delete and Backspace.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/break_paragraph.h"
#include "editor/deleting.h"
#include "editor/editor_keys.h"
#include "support/editor_scene.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::kBackspace;
using testing_support::kEnter;
using testing_support::Repeat;
using testing_support::Scene;
using testing_support::Sjis;
using testing_support::WindowHolds;

const std::string kDelete(editor::kDeleteKey);

// The document's paragraphs 1 to LineCount in UTF-8.
std::vector<std::string> Paragraphs(const Scene& scene) {
  // Reads up to LineCount and no further, so a wrong LineCount shows up as missing or additional
  // paragraphs in the comparison.
  std::vector<std::string> paragraphs;
  for (int slot = 1; slot <= scene.document.LineCount; ++slot) {
    paragraphs.push_back(scene.Slot(slot));
  }
  return paragraphs;
}

// One key press with its starting window, cursor and expected outcome. Rows and columns are screen
// positions, so row 2 is the top line of the window.
struct EditCase {
  std::string name;
  std::vector<std::string> paragraphs;
  // The slot at the top of the window and the piece of it shown there, counted from 1.
  int top = 1, topPiece = 1;
  int row = 2, column = 1;
  std::string key;
  std::vector<std::string> want;  // the document afterwards
  int wantRow = 0, wantColumn = 0;
};

class EditingKeyTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditingKeyTest, ChangesTheDocumentAndMovesTheCursor) {
  const EditCase& c = GetParam();
  Scene scene(c.paragraphs);
  // Laying out comes before placing the cursor, because the case's row and column refer to the
  // window that starts at this slot and piece.
  scene.LayOut(c.top, c.topPiece);
  scene.PutCursor(c.row, c.column);
  scene.Press(c.key);
  EXPECT_EQ(Paragraphs(scene), c.want);
  EXPECT_EQ(scene.Cursor(), std::make_pair(c.wantRow, c.wantColumn));
  // A join must not leave a copy of the old last paragraph after the document, nor a split push
  // text past LineCount.
  EXPECT_EQ(scene.Slot(scene.document.LineCount + 1), "");
  EXPECT_TRUE(WindowHolds(scene));
  // The bell is for refused keys. A key that has nothing to do, such as Backspace at the start of
  // the text, is silent.
  EXPECT_EQ(scene.test.screen.BellCount(), 0);
}

// Fills one line exactly, so text appended to it starts on the next row.
const std::string a76 = Repeat("a", 76);

EditCase Case(std::string name, std::vector<std::string> paragraphs, int row, int column,
              std::string key, std::vector<std::string> want, int wantRow, int wantColumn) {
  return {std::move(name), std::move(paragraphs), 1,       1,         row, column,
          std::move(key),  std::move(want),       wantRow, wantColumn};
}

// Replaces the window start that Case sets to slot 1, piece 1. The case's row and column then
// count from the new top.
EditCase FromTop(EditCase c, int top, int topPiece) {
  c.top = top;
  c.topPiece = topPiece;
  return c;
}

// The text before the cursor stays and the rest becomes the next paragraph: at column 3 "abcdef"
// splits into "ab" and "cdef". In the blank after "abc", column 10 keeps nine columns, so six
// spaces are added. On a continuation line's start the row stays the same, since the first part
// already filled the row above. On row 17 the new paragraph would fall below the window, so the
// window scrolls and the cursor stays on row 17.
INSTANTIATE_TEST_SUITE_P(
    Enter, EditingKeyTest,
    testing::Values(Case("SplitsTheParagraphAndMovesTheRestDown", {"1", "2", "3", "abcdef", "5"}, 5,
                         3, kEnter, {"1", "2", "3", "ab", "cdef", "5"}, 6, 1),
                    Case("AtAParagraphsStartInsertsAnEmptyParagraphBeforeIt", {"1", "abc"}, 3, 1,
                         kEnter, {"1", "", "abc"}, 4, 1),
                    Case("AtAContinuationLinesStartKeepsTheRow", {a76 + "bcd"}, 3, 1, kEnter,
                         {a76, "bcd"}, 3, 1),
                    Case("InTheBlankAfterAParagraphKeepsTheSpacesUpToTheCursor", {"abc"}, 2, 10,
                         kEnter, {"abc      ", ""}, 3, 1),
                    Case("OnTheMarksSecondByteActsAsOnTheMark", {"abc", "x"}, 2, 5, kEnter,
                         {"abc", "", "x"}, 3, 1),
                    Case("OnRow17ScrollsTheWindow",
                         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                          "15", "abcd"},
                         17, 3, kEnter,
                         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                          "15", "ab", "cd"},
                         17, 1)),
    [](const auto& info) { return info.param.name; });

// On the mark, Delete joins the next paragraph while the cursor keeps its place: "ab" and "cd"
// become "abcd" at column 3. The mark's second column acts like its first. In column 76 of a
// wrapped paragraph 75 a's and "bcd" remain, so b moves up under the cursor.
INSTANTIATE_TEST_SUITE_P(
    Delete, EditingKeyTest,
    testing::Values(
        Case("OnTheMarkJoinsTheNextParagraph", {"ab", "cd", "ef"}, 2, 3, kDelete, {"abcd", "ef"}, 2,
             3),
        Case("OnTheMarkOfTheLastParagraphChangesNothing", {"ab", "cd"}, 3, 3, kDelete, {"ab", "cd"},
             3, 3),
        Case("OnACharacterOfTheLastParagraphDeletesIt", {"ab", "cあd"}, 3, 2, kDelete, {"ab", "cd"},
             3, 2),
        Case("InTheSpacesAfterTheMarkChangesNothing", {"ab", "cd"}, 2, 8, kDelete, {"ab", "cd"}, 2,
             8),
        Case("OnASlotAfterTheDocumentChangesNothing", {"ab"}, 5, 1, kDelete, {"ab"}, 5, 1),
        Case("OnTheMarksSecondByteJoinsAsOnTheMark", {"ab", "cd"}, 2, 4, kDelete, {"abcd"}, 2, 4),
        Case("AtTheEndOfAContinuedLineDeletesTheFirstCharacterOfTheNext", {a76 + "bcd"}, 2, 76,
             kDelete, {Repeat("a", 75) + "bcd"}, 2, 76)),
    [](const auto& info) { return info.param.name; });

// At a paragraph's start Backspace joins, elsewhere it removes the character before the cursor.
// From the blank after the mark it changes no text and goes back to the mark. When the target lies
// above the window, the window has to move up: 80 a's wrap into 76 and 4, so the join is at column
// 5 of piece 2, which becomes the top line. A full-width character goes as a whole, from column 4
// to 2 in "aあb".
INSTANTIATE_TEST_SUITE_P(
    Backspace, EditingKeyTest,
    testing::Values(
        Case("AtTheVeryStartOfTheTextChangesNothing", {"ab"}, 2, 1, kBackspace, {"ab"}, 2, 1),
        Case("AtAParagraphsStartJoinsItToThePreviousOneAtItsMark", {"ab", "cd"}, 3, 1, kBackspace,
             {"abcd"}, 2, 3),
        FromTop(Case("AtTheWindowTopJoinsOntoTheLastPieceOfTheParagraphAbove",
                     {Repeat("a", 80), "cd"}, 2, 1, kBackspace, {Repeat("a", 80) + "cd"}, 2, 5),
                2, 1),
        Case("AtAContinuationLinesStartDeletesTheLastCharacterAbove", {a76 + "bcd"}, 3, 1,
             kBackspace, {Repeat("a", 75) + "bcd"}, 2, 76),
        Case("AtAMarkOnlyLineDeletesTheLastCharacterAboveAndLeavesTheMark",
             {Repeat("a", 75) + "あ", "next"}, 3, 1, kBackspace, {Repeat("a", 75), "next"}, 2, 76),
        Case("InTheSpacesAfterTheMarkOnlyMovesOntoTheMark", {"ab"}, 2, 9, kBackspace, {"ab"}, 2, 3),
        Case("AfterAFullWidthCharacterDeletesBothBytes", {"aあb"}, 2, 4, kBackspace, {"ab"}, 2, 2),
        Case("OnTheMarksSecondByteDeletesTheLastCharacter", {"abc"}, 2, 5, kBackspace, {"ab"}, 2,
             3),
        FromTop(Case("AtTheWindowTopInsideAParagraphDeletesTheLastCharacterAbove", {a76 + "bcd"}, 2,
                     1, kBackspace, {Repeat("a", 75) + "bcd"}, 2, 76),
                1, 2),
        FromTop(Case("AtTheFirstLineOfTheWindowJoinsThePreviousParagraph", {"x", "ab", "cd"}, 2, 1,
                     kBackspace, {"xab", "cd"}, 2, 2),
                2, 1)),
    [](const auto& info) { return info.param.name; });

TEST(EnterKeyTest, EnterAddsOneToLineCountAndEveryLaterSlotMovesDown) {
  // LineCount starts at 5 with slots 4 and 5 empty. Enter has to count those trailing empty
  // paragraphs too and arrive at 6.
  Scene scene({"a", "bc", "d"}, 5);
  scene.PutCursor(3, 2);
  scene.Press(kEnter);
  EXPECT_EQ(scene.document.LineCount, 6);
  EXPECT_EQ(scene.Slot(2), "b");
  EXPECT_EQ(scene.Slot(3), "c");
  EXPECT_EQ(scene.Slot(4), "d");
}

TEST(EnterKeyTest, RefusedWithTheBellWhenTheBufferIsFull) {
  // LineCount is already at the last slot, so a split has nowhere to move "last". The refusal must
  // come before paragraph 1 is cut, or "bc" would be lost.
  Scene scene({"abc"}, document::kLastSlot);
  scene.document.TextBuffer[document::kLastSlot] = "last";
  scene.PutCursor(2, 2);
  scene.Press(kEnter);
  EXPECT_EQ(scene.Slot(1), "abc");
  EXPECT_EQ(scene.Slot(2), "");
  EXPECT_EQ(scene.Slot(document::kLastSlot), "last");
  EXPECT_EQ(scene.document.LineCount, document::kLastSlot);
  EXPECT_EQ(scene.test.screen.BellCount(), 1);
}

TEST(EnterKeyTest, RefusedOnTheLastSlotThatHasNoSlotAfterIt) {
  Scene scene({"abc"});
  scene.LayOut(document::kLastSlot, 1);
  scene.Press(kEnter);
  EXPECT_EQ(scene.test.screen.BellCount(), 1);
  // The key may still take the document up to the slot it was pressed on, so LineCount is checked
  // against its limit and not for an exact value.
  EXPECT_LE(scene.document.LineCount, document::kLastSlot);
}

// Enter on a slot after the document adds one paragraph to it, like any Enter; spaces kept in
// the blank after the mark take the document up to their slot, so that they are saved.
TEST(EnterKeyTest, OnASlotAfterTheDocumentAddsOneToLineCount) {
  struct AfterTheEndCase {
    int column;
    int wantLineCount;
    std::string wantSlot;
  };
  // At column 1 nothing is kept in slot 4, so LineCount goes from 1 to 2. At column 4 the three
  // columns before the cursor become spaces in slot 4, so LineCount has to reach 4.
  for (const AfterTheEndCase& c : {AfterTheEndCase{1, 2, ""}, AfterTheEndCase{4, 4, "   "}}) {
    SCOPED_TRACE(c.column);
    Scene scene({"ab"});
    scene.PutCursor(5, c.column);  // slot 4
    scene.Press(kEnter);
    EXPECT_EQ(scene.document.LineCount, c.wantLineCount);
    EXPECT_EQ(scene.Slot(4), c.wantSlot);
    EXPECT_EQ(scene.Slot(5), "");
    EXPECT_EQ(scene.Cursor(), std::make_pair(6, 1));
    EXPECT_EQ(scene.test.screen.BellCount(), 0);
  }
}

TEST(DeleteKeyTest, JoinEmptiesTheOldLastSlotAndShrinksLineCount) {
  Scene scene({"a", "b", "c"});
  scene.PutCursor(2, 2);
  scene.Press(kDelete);
  EXPECT_EQ(scene.document.LineCount, 2);
  EXPECT_EQ(scene.Slot(2), "c");
  EXPECT_EQ(scene.Slot(3), "");
}

TEST(ParagraphJoinTest, ParagraphEndingWithALoneLeadByteIsNotGluedToTheNext) {
  for (const std::string& key : {kDelete, kBackspace}) {
    Scene scene({"", "next"});
    // The raw byte is written into the slot because the scene's paragraphs are given as UTF-8,
    // which cannot express half a Shift_JIS character. The window is laid out again afterwards to
    // match.
    scene.document.TextBuffer[1] = "a\x82";
    scene.LayOut(1, 1);
    // Both keys ask for the same join: Delete on the mark in column 3, after the two bytes, and
    // Backspace at the start of the next paragraph.
    if (key == kDelete) {
      scene.PutCursor(2, 3);
    } else {
      scene.PutCursor(3, 1);
    }
    scene.Press(key);
    // Joined, the lead byte 82 would take the "n" of "next" (6E) as its trail byte and the two
    // would turn into one different character. The join is refused with the bell and both
    // paragraphs stay as they were.
    EXPECT_EQ(scene.document.TextBuffer[1], "a\x82");
    EXPECT_EQ(scene.Slot(2), "next");
    EXPECT_EQ(scene.test.screen.BellCount(), 1);
  }
}

TEST(BackspaceKeyTest, DeletesTheLoneLeadByteAsACharacter) {
  Scene scene({"", "next"});
  scene.document.TextBuffer[1] = "a\x82";
  scene.LayOut(1, 1);
  // The lone byte takes column 2 and the mark follows in column 3, so Backspace removes one byte
  // and puts the cursor in column 2.
  scene.PutCursor(2, 3);
  scene.Press(kBackspace);
  EXPECT_EQ(scene.document.TextBuffer[1], "a");
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 2));
}

// A join puts the cursor at the join, where the previous paragraph's mark stood: in column 77
// when that paragraph fills its last line, at column 1 of a line that held only the mark, also
// when the window starts there (where counting the columns of the previous paragraph's last
// piece would miss it). Typing there goes to the join.
TEST(BackspaceKeyTest, JoinPutsTheCursorAtTheJoin) {
  struct JoinCase {
    std::string name;
    std::string previous;  // the paragraph joined onto, followed by "cd"
    // The row of "cd" before the join. With the window at slot 1 it is 3 when the previous
    // paragraph takes one line, and 4 when its mark needs a line to itself.
    int top, row;
    // The piece at the top after the join. It is 1 if the window already showed the paragraph from
    // its start, and higher if the window has to open at the piece holding the join.
    int wantTopPiece;
    std::pair<int, int> wantCursor;
  };
  // A full-width character after 75 columns starts in column 76 and still belongs to this line,
  // which then holds 77 bytes and has no room for the mark.
  const std::string a75 = Repeat("a", 75);
  const JoinCase cases[] = {
      {"full last line, below it", a76, 1, 3, 1, {2, 77}},
      {"full last line, at the window top", a76, 2, 2, 1, {2, 77}},
      {"mark alone on its line, below it", a75 + "あ", 1, 4, 1, {3, 1}},
      {"mark alone under a hung closing mark, below it", a75 + "あ。", 1, 4, 1, {3, 1}},
      {"mark alone on its line, at the window top", a75 + "あ", 2, 2, 2, {2, 1}},
      // 153 bytes count three pieces, but the 77-byte first piece leaves 76 for the second:
      // the window starts at the third piece, "cd".
      {"three pieces counted, two filled, at the window top", a75 + "あ" + a76, 2, 2, 3, {2, 1}},
      {"last character hung above the window, at the window top", a76 + "。", 2, 2, 2, {2, 1}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene({c.previous, "cd"});
    scene.LayOut(c.top, 1);
    scene.PutCursor(c.row, 1);
    scene.Press(kBackspace);
    EXPECT_EQ(scene.Slot(1), c.previous + "cd");
    EXPECT_EQ(scene.window.WindowLineSource[1], 1);
    EXPECT_EQ(scene.window.TopPiece, c.wantTopPiece);
    EXPECT_EQ(scene.Cursor(), c.wantCursor);
    EXPECT_TRUE(WindowHolds(scene));
    // Two characters are typed because the second one also depends on where the cursor went after
    // the first. A wrong position would give another order than "XYcd".
    scene.Type("X");
    scene.Type("Y");
    EXPECT_EQ(scene.Slot(1), c.previous + "XYcd");
    EXPECT_TRUE(WindowHolds(scene));
  }
}

}  // namespace
