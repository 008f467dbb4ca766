/*
 * Types text into a laid-out window and checks the stored paragraph, the cursor and the drawn rows
 * against each other. A Scene is built from paragraphs, PutCursor picks the place, and Type sends
 * the text there. Window line n is drawn on screen row n + 1, so the text area runs from row 2 to
 * row 17. Columns count Shift_JIS bytes from 1 and the cursor wraps after column 76, so a
 * full-width character moves it by two. Tests that write TextBuffer themselves call LayOut before
 * placing the cursor, because the window keeps its own copy of the text.
 */
#include "editor/typing.h"

#include <gtest/gtest.h>

#include <string>

#include "support/editor_scene.h"

namespace {

using testing_support::Repeat;
using testing_support::Scene;
using testing_support::Sjis;
using testing_support::WindowHolds;

TEST(EditorTypingTest, TextGoesBeforeTheCursorAndTheCursorMovesPastIt) {
  Scene scene({"abcd"});
  scene.PutCursor(2, 3);
  scene.Type("あx");
  EXPECT_EQ(scene.Slot(1), "abあxcd");
  // あ takes two bytes and x one, so the cursor goes from column 3 to column 6.
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 6));
  EXPECT_EQ(scene.window.RedrawFrom, 0);
  EXPECT_EQ(scene.Row(2), "abあxcd↵");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, ThirtyEighthFullWidthCharacterFillsTheLineAndTheNextGoesToTheNextParagraph) {
  Scene scene({"", "next"});
  for (int i = 0; i < 38; ++i) scene.Type("あ");
  EXPECT_EQ(scene.Slot(1), Repeat("あ", 38));
  EXPECT_EQ(scene.Shown(1), Repeat("あ", 38) + "↵");
  // The 38 characters fill 76 bytes, so the mark stands at byte 77 of the same line and needs no
  // line of its own. The cursor still wraps after 76 and lands on the next paragraph.
  EXPECT_EQ(scene.window.MarkColumn[1], 77);
  EXPECT_EQ(scene.Cursor(), std::make_pair(3, 1));
  scene.Type("い");
  EXPECT_EQ(scene.Slot(2), "いnext");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, BehindTheMarksFirstByteTypedTextIsDropped) {
  Scene scene({""});
  scene.Type(Repeat("a", 75));
  scene.Type("あ");
  EXPECT_EQ(scene.Shown(1), Repeat("a", 75) + "あ");
  EXPECT_EQ(scene.Shown(2), "↵");
  // The 75 + 2 bytes typed from column 1 end at column 78, which is column 2 of the next line: the
  // second byte of the mark standing there alone.
  EXPECT_EQ(scene.Cursor(), std::make_pair(3, 2));
  scene.Type("z");
  EXPECT_EQ(scene.Slot(1), Repeat("a", 75) + "あ");
  EXPECT_EQ(scene.Cursor(), std::make_pair(3, 3));
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, InTheSpacesAfterTheMarkTextIsDroppedButTheCursorMovesOn) {
  Scene scene({"ab"});
  scene.PutCursor(2, 10);
  // The mark of "ab" takes columns 3 and 4, so column 10 lies in the padding, which belongs to no
  // paragraph.
  scene.Type("xyz");
  EXPECT_EQ(scene.Slot(1), "ab");
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 13));
}

TEST(EditorTypingTest, OnTheMarkTextGoesToTheParagraphsEnd) {
  Scene scene({"ab"});
  scene.PutCursor(2, 3);
  scene.Type("c");
  EXPECT_EQ(scene.Slot(1), "abc");
}

TEST(EditorTypingTest, ParagraphWrappedAcrossTheWindowTopSurvivesTypingOnLineOne) {
  const std::string a76 = Repeat("a", 76);
  Scene scene({a76 + "。bbb", "x"});
  scene.LayOut(1, 2);
  ASSERT_EQ(sjis::ToUtf8(scene.window.HeadText), a76 + "。");
  scene.PutCursor(2, 2);
  scene.Type("Z");
  // HeadText holds 78 bytes of this paragraph, so column 2 of the top line is offset 79, just
  // after the first b. An offset counted from the window alone would put Z among the a's.
  EXPECT_EQ(scene.Slot(1), a76 + "。bZbb");
  EXPECT_EQ(scene.Slot(2), "x");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, WordRunningPastTheLastColumnOfRow17ScrollsOneLine) {
  Scene scene({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
               Repeat("b", 70), "after"});
  scene.PutCursor(17, 71);
  scene.Type("12345678");
  // Column 71 + 8 = 79 is past the width on the bottom row, so the window scrolls. After a scroll
  // the cursor goes to column 1, not to the 3 that plain wrapping would give.
  EXPECT_EQ(scene.Cursor(), std::make_pair(17, 1));
  EXPECT_EQ(scene.window.WindowLineSource[1], 2);
  EXPECT_EQ(scene.Slot(16), Repeat("b", 70) + "12345678");
  // The whole window was drawn again from the new top.
  EXPECT_EQ(scene.Row(2), "2↵");
  EXPECT_EQ(scene.Row(16), Repeat("b", 70) + "123456");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, LongCommittedTextMovesTheCursorDownAsManyLinesAsItSpans) {
  Scene scene({"", "next"});
  scene.PutCursor(2, 1);
  scene.Type(Repeat("c", 200));
  // 200 bytes from column 1: two full lines of 76, then 48 more.
  EXPECT_EQ(scene.Cursor(), std::make_pair(4, 49));
  scene.Type("!");
  // Column 49 of the third line is offset 2 * 76 + 48 = 200, so the cursor stood exactly at the
  // paragraph's end.
  EXPECT_EQ(scene.Slot(1), Repeat("c", 200) + "!");
  // Every row from the one typed on was drawn again.
  EXPECT_EQ(scene.Row(2), Repeat("c", 76));
  EXPECT_EQ(scene.Row(4), Repeat("c", 48) + "!↵");
  EXPECT_EQ(scene.Row(5), "next↵");
  EXPECT_TRUE(WindowHolds(scene));
}

// A closing mark typed at the start of a continuation line hangs at the end of the line above,
// and that row is drawn again, also when the text typed runs on to the next line.
TEST(EditorTypingTest, ClosingMarkTypedAtAContinuationLinesStartIsDrawnHangingAbove) {
  const std::string a76 = Repeat("a", 76);
  // The longer text is 2 + 74 = 76 bytes, which takes the cursor one row down. Row 2 lies above
  // the row typed on, so drawing only from the cursor's row would leave the hanging mark off the
  // screen.
  for (const std::string& typed : {std::string("、"), "、" + Repeat("x", 74)}) {
    SCOPED_TRACE(typed);
    Scene scene({a76 + "b"});
    scene.PutCursor(3, 1);
    scene.Type(typed);
    EXPECT_EQ(scene.Slot(1), a76 + typed + "b");
    EXPECT_EQ(scene.Shown(1), a76 + "、");
    for (int line = 1; line <= 3; ++line) EXPECT_EQ(scene.Row(line + 1), scene.Shown(line));
    EXPECT_TRUE(WindowHolds(scene));
  }
}

TEST(EditorTypingTest, LongCommittedTextOnTheBottomRowScrollsOncePerLine) {
  std::vector<std::string> paragraphs(20, "p");
  Scene scene(paragraphs);
  scene.PutCursor(17, 1);
  scene.Type(Repeat("d", 160));
  // Typing 160 bytes from column 1 reaches column 161, two lines further down. The top therefore
  // moves from slot 1 to slot 3 while the cursor stays on row 17.
  EXPECT_EQ(scene.Cursor(), std::make_pair(17, 1));
  EXPECT_EQ(scene.window.WindowLineSource[1], 3);
  EXPECT_EQ(scene.Slot(16), Repeat("d", 160) + "p");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, CursorLandingOnASecondByteOfTheNewLayoutStepsOntoTheCharacter) {
  // A full-width character typed at column 76 makes a 77-byte piece; the next piece begins
  // with a full-width character, whose second byte the typed length points at.
  Scene scene({Repeat("a", 75) + "いう"});
  scene.PutCursor(2, 76);
  scene.Type("あ");
  EXPECT_EQ(scene.Shown(1), Repeat("a", 75) + "あ");
  EXPECT_EQ(scene.Shown(2), "いう↵");
  // Column 76 + 2 = 78 wraps to column 2, inside い. Left there, the x typed next would split that
  // character.
  EXPECT_EQ(scene.Cursor(), std::make_pair(3, 1));
  scene.Type("x");
  EXPECT_EQ(scene.Slot(1), Repeat("a", 75) + "あxいう");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, TextAndEnterCollectedTogetherAreInsertedWhole) {
  Scene scene({"ab"});
  scene.Press("x\r");
  // The carriage return is stored as a byte of the paragraph and starts no new one, so LineCount
  // stays 1.
  EXPECT_EQ(scene.document.TextBuffer[1], "x\rab");
  EXPECT_EQ(scene.document.LineCount, 1);
}

TEST(EditorTypingTest, TypingAfterALoneLeadByteIsRefusedWithTheBell) {
  Scene scene({"", "next"});
  scene.document.TextBuffer[1] = "a\x82";
  scene.LayOut(1, 1);
  // Column 3 is right behind 0x82, where a b would be read as the second byte of a pair. At column
  // 2 the same b goes in front of the lead byte and pairs with nothing.
  scene.PutCursor(2, 3);
  scene.Type("b");
  EXPECT_EQ(scene.document.TextBuffer[1], "a\x82");
  EXPECT_EQ(scene.test.screen.BellCount(), 1);
  scene.PutCursor(2, 2);
  scene.Type("b");
  EXPECT_EQ(scene.document.TextBuffer[1], "ab\x82");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, TypingOnALineThatShowsNoSlotIsDropped) {
  Scene scene({});
  scene.LayOut(document::kLastSlot, 1);
  scene.PutCursor(5, 1);
  scene.Type("lost?");
  for (int slot = 1; slot <= document::kLastSlot; ++slot) ASSERT_EQ(scene.Slot(slot), "");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(EditorTypingTest, TypingIntoASlotAfterTheDocumentTakesItIntoTheDocument) {
  Scene scene({"a"}, 1);
  scene.PutCursor(6, 1);
  scene.Type("kept");
  EXPECT_EQ(scene.Slot(5), "kept");
  EXPECT_EQ(scene.document.LineCount, 5);
}

TEST(AdvanceCursorTest, StaysWithinTheLine) {
  struct Case {
    int row, column;
    std::size_t typed;
    int wantRow, wantColumn;
    bool scrolled;
  };
  // From column 70, 10 bytes give 80, which wraps to column 4 one row down. From row 16, 160 bytes
  // would end on row 18, so the window scrolls and the cursor is put at (17, 1). The return value
  // tells whether that happened.
  const Case cases[] = {
      {2, 1, 75, 2, 76, false},  {2, 1, 76, 3, 1, false},    {2, 70, 10, 3, 4, false},
      {2, 1, 152, 4, 1, false},  {16, 70, 10, 17, 4, false}, {17, 71, 8, 17, 1, true},
      {16, 1, 160, 17, 1, true}, {17, 76, 1, 17, 1, true},
  };
  for (const Case& c : cases) {
    Scene scene(std::vector<std::string>(30, "p"));
    editor::EditorWindow& window = scene.window;
    scene.PutCursor(c.row, c.column);
    EXPECT_EQ(editor::AdvanceCursor(scene.document, window, c.typed), c.scrolled)
        << c.row << "," << c.column;
    EXPECT_EQ(window.CursorRow, c.wantRow) << c.row << "," << c.column << " +" << c.typed;
    EXPECT_EQ(window.CursorColumn, c.wantColumn) << c.row << "," << c.column << " +" << c.typed;
  }
}

TEST(EditorTypingTest, TextBeyondTheParagraphsLimitRingsTheBellAndChangesNothing) {
  Scene scene({""});
  scene.document.TextBuffer[1] = std::string(document::kLongestParagraph - 1, 'a');
  scene.LayOut(1, 1);
  scene.PutCursor(2, 1);
  scene.Type("あ");  // two bytes: one too many
  EXPECT_EQ(scene.document.TextBuffer[1].size(), document::kLongestParagraph - 1);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 1));
  EXPECT_EQ(scene.test.screen.BellCount(), 1);
  // One byte still fits and brings the paragraph to exactly kLongestParagraph, so the limit itself
  // is allowed.
  scene.Type("b");
  EXPECT_EQ(scene.document.TextBuffer[1].size(), document::kLongestParagraph);
  EXPECT_EQ(scene.document.TextBuffer[1].front(), 'b');
}

}  // namespace
