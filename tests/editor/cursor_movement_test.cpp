/*
 * Presses the arrow and page keys in a scene and checks where the cursor and the window end up.
 * Cursor rows 2 to 17 are the window's 16 lines, so line n is on row n + 1, and
 * WindowLineSource[1] with TopPiece tells which paragraph, and which wrapped piece of it, is at
 * the top. The first group moves inside a window that stays put, the second scrolls it over its
 * edges, and the third pages. Several tests also follow LineCount, which some of these keys raise.
 */
#include "editor/cursor_movement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_keys.h"
#include "support/editor_scene.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::kDown;
using testing_support::kLeft;
using testing_support::kRight;
using testing_support::kUp;
using testing_support::Repeat;
using testing_support::Scene;
using testing_support::WindowHolds;

const std::string kPageForward(editor::kPageForwardKey);
const std::string kPageBack(editor::kPageBackKey);

// Short paragraphs "p1", "p2" and so on take one line each, so slot numbers and window lines
// advance together.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> paragraphs;
  for (int i = 1; i <= count; ++i) paragraphs.push_back("p" + std::to_string(i));
  return paragraphs;
}

struct MoveCase {
  std::string name;
  std::vector<std::string> paragraphs;
  int row, column;
  std::string key;
  int wantRow, wantColumn;
};

class CursorMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(CursorMoveTest, PutsTheCursorWhereExpected) {
  const MoveCase& c = GetParam();
  Scene scene(c.paragraphs);
  scene.PutCursor(c.row, c.column);
  scene.Press(c.key);
  EXPECT_EQ(scene.Cursor(), std::make_pair(c.wantRow, c.wantColumn));
  // These moves stay within the window, so its top has to remain at slot 1.
  EXPECT_EQ(scene.window.WindowLineSource[1], 1);
  EXPECT_TRUE(WindowHolds(scene));
}

// 74 half-width characters and one full-width character in columns 75 and 76 fill a 76-column line
// exactly.
const std::string kFullAt75 = Repeat("a", 74) + "あ";

// Full-width characters take two columns, and so does the paragraph mark. In "aあb" the あ covers
// columns 2 and 3, so Right from 2 lands on 4, and in "ab" the mark covers 3 and 4, so Right from
// 3 lands on 5. A vertical move that would land on the second column of either goes one column
// left. Left from column 1 aims at column 76 of the line above even when that line is short.
INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMoveTest,
    testing::Values(
        MoveCase{"RightOverAFullWidthCharacterAtColumn75GoesToTheNextRow",
                 {"", "", "", kFullAt75},
                 5,
                 75,
                 kRight,
                 6,
                 1},
        MoveCase{"RightOverAHalfWidthCharacterAtColumn75GoesToColumn76",
                 {"", "", "", Repeat("a", 80)},
                 5,
                 75,
                 kRight,
                 5,
                 76},
        MoveCase{"RightStepsOverAFullWidthCharacter", {"aあb"}, 2, 2, kRight, 2, 4},
        MoveCase{"RightStepsOverTheMarkAndOnThroughTheSpaces", {"ab"}, 2, 3, kRight, 2, 5},
        MoveCase{"LeftStepsOverAFullWidthCharacter", {"aあb"}, 2, 4, kLeft, 2, 2},
        MoveCase{"LeftAtColumn1GoesToColumn76OfTheLineAbove",
                 {"", "", "short", "x"},
                 5,
                 1,
                 kLeft,
                 4,
                 76},
        MoveCase{"LeftAtColumn1StopsBeforeAFullWidthCharacterAtColumns75And76",
                 {Repeat("a", 74) + "あい", "x"},
                 3,
                 1,
                 kLeft,
                 2,
                 75},
        MoveCase{"UpOntoASecondByteMovesOneColumnLeft", {"あい", "abcd"}, 3, 4, kUp, 2, 3},
        MoveCase{"DownOntoASecondByteMovesOneColumnLeft", {"abcd", "あい"}, 2, 2, kDown, 3, 1},
        MoveCase{"DownOntoTheMarksSecondByteMovesOntoTheMark", {"abcd", "ab"}, 2, 4, kDown, 3, 3}),
    [](const auto& info) { return info.param.name; });

TEST(WindowScrollTest, UpAtTheStartOfTheTextChangesNothingButRedraws) {
  Scene scene({"a", "b"});
  // Marking nothing for redraw and clearing the screen means that text found on row 2 afterwards
  // was drawn by this key press.
  scene.window.RedrawFrom = 0;
  scene.test.screen.Clear();
  scene.Press(kUp);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 1));
  EXPECT_EQ(scene.window.WindowLineSource[1], 1);
  EXPECT_EQ(scene.window.TopPiece, 1);
  EXPECT_EQ(scene.Row(2), "a↵");
}

TEST(WindowScrollTest, UpOrLeftIntoAnEmptyParagraphAboveSetsTopPieceZero) {
  for (const std::string& key : {kUp, kLeft}) {
    Scene scene({"", "b", "c"});
    // Slot 2 becomes the top line, so the empty paragraph lies just above the window and both keys
    // have to scroll to reach it.
    scene.LayOut(2, 1);
    scene.Press(key);
    EXPECT_EQ(scene.window.WindowLineSource[1], 1);
    // An empty paragraph has no pieces, so its TopPiece is 0, where a paragraph with text counts
    // from 1.
    EXPECT_EQ(scene.window.TopPiece, 0);
    EXPECT_EQ(scene.Shown(1), "↵");
    EXPECT_EQ(scene.Shown(2), "b↵");
    EXPECT_TRUE(WindowHolds(scene));
  }
}

TEST(WindowScrollTest, UpIntoAWrappedParagraphShowsItsLastPiece) {
  // 100 characters wrap into pieces of 76 and 24. Scrolling up goes by lines, so the 24-character
  // piece appears first and the full one after a second key.
  Scene scene({Repeat("a", 100), "b"});
  scene.LayOut(2, 1);
  scene.Press(kUp);
  EXPECT_EQ(scene.window.TopPiece, 2);
  EXPECT_EQ(scene.Shown(1), Repeat("a", 24) + "↵");
  scene.Press(kUp);
  EXPECT_EQ(scene.window.TopPiece, 1);
  EXPECT_EQ(scene.Shown(1), Repeat("a", 76));
}

TEST(WindowScrollTest, DownOnRow17OverTheEndRaisesLineCountPageForwardDoesNot) {
  Scene scene({"a", "b"});
  scene.PutCursor(17, 1);
  scene.Press(kPageForward);
  // Paging alone leaves LineCount at 2, even though the window now starts at slot 16.
  EXPECT_EQ(scene.document.LineCount, 2);
  EXPECT_EQ(scene.window.WindowLineSource[1], 16);
  scene.Press(kDown);
  // Before the scroll the window shows slots 16 to 31, and LineCount rises to that bottom slot,
  // not to slot 32 that the scroll brings in.
  EXPECT_EQ(scene.document.LineCount, 31);
  EXPECT_EQ(scene.window.WindowLineSource[1], 17);
}

TEST(WindowScrollTest, DownInsideTheWindowRaisesLineCountToTheBottomSlotToo) {
  Scene scene({"a"});
  scene.Press(kDown);
  EXPECT_EQ(scene.document.LineCount, 16);
}

TEST(WindowScrollTest, ScrollKeepingTheColumnStepsOffASecondByte) {
  Scene scene({"abcd", Repeat("x", 10)});
  scene.LayOut(2, 1);
  scene.PutCursor(2, 2);
  // Column 2 was valid on "abcd" but is the second byte of あ in the new text, so the scroll that
  // keeps the column has to step back to 1.
  scene.document.TextBuffer[1] = testing_support::Sjis("あい");
  scene.Press(kUp);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 1));
}

TEST(WindowScrollTest, TheWindowTopNeverPassesTheLastSlot) {
  Scene scene({"a"});
  // The last slot is the top line and the cursor is on the bottom row, so each of the three keys
  // asks for a further scroll that must be refused.
  scene.LayOut(document::kLastSlot, 1);
  scene.PutCursor(17, 1);
  scene.Press(kDown);
  scene.Press(kRight);
  scene.Press(kPageForward);
  EXPECT_EQ(scene.window.WindowLineSource[1], document::kLastSlot);
  EXPECT_EQ(scene.document.LineCount, document::kLastSlot);
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(WindowPagingTest, PageForwardShowsTheBottomParagraphAtTheTopAndPageBackRetracesIt) {
  Scene scene(Numbered(40));
  scene.PutCursor(7, 2);
  scene.Press(kPageForward);
  EXPECT_EQ(scene.window.WindowLineSource[1], 16);
  // The step is the distance between the tops, 16 - 1 = 15. Page back subtracts it, going from 31
  // to 16 and to 1, and then stays at 1.
  EXPECT_EQ(scene.program.LastPageStep, 15);
  EXPECT_EQ(scene.Cursor(), std::make_pair(7, 2));
  scene.Press(kPageForward);
  EXPECT_EQ(scene.window.WindowLineSource[1], 31);
  scene.Press(kPageBack);
  EXPECT_EQ(scene.window.WindowLineSource[1], 16);
  scene.Press(kPageBack);
  EXPECT_EQ(scene.window.WindowLineSource[1], 1);
  scene.Press(kPageBack);
  EXPECT_EQ(scene.window.WindowLineSource[1], 1);
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(WindowPagingTest, OneParagraphFillingTheWindowPagesToItselfThenBackOneParagraph) {
  Scene scene({"a", Repeat("b", 76 * 20), "c"});
  // Paragraph 2 has 20 pieces and the window has 16 lines, so starting at piece 3 it fills the
  // window and is both top and bottom paragraph. The page step is therefore 0, and page back must
  // still move one paragraph or it would be stuck.
  scene.LayOut(2, 3);
  scene.Press(kPageForward);
  EXPECT_EQ(scene.program.LastPageStep, 0);
  EXPECT_EQ(scene.window.WindowLineSource[1], 2);
  EXPECT_EQ(scene.window.TopPiece, 1);
  scene.Press(kPageBack);
  EXPECT_EQ(scene.window.WindowLineSource[1], 1);
}

TEST(WindowPagingTest, PageBackRaisesLineCountToTheBottomSlot) {
  Scene scene({"a"});
  // The window shows slots 10 to 25. LineCount takes the bottom slot as it was before paging, and
  // the top goes back one paragraph.
  scene.LayOut(10, 1);
  scene.Press(kPageBack);
  EXPECT_EQ(scene.document.LineCount, 25);
  EXPECT_EQ(scene.window.WindowLineSource[1], 9);
}

}  // namespace
