/*
 * Sets a search word, presses the find key and checks which paragraph comes to the top of the
 * window and where the cursor lands. A match puts its paragraph at the top, starting at the first
 * piece or, in a long paragraph, at the piece that holds the match. Without one the window goes to
 * the document's last paragraph. Words are compared by whole Shift_JIS characters, so some tests
 * place raw bytes in a slot.
 */
#include "editor/find_next.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_keys.h"
#include "support/editor_scene.h"

namespace {

using testing_support::Repeat;
using testing_support::Scene;
using testing_support::Sjis;
using testing_support::WindowHolds;

const std::string kFindNext(editor::kFindNextKey);

// The word is converted first because the text buffer holds Shift_JIS bytes, and UTF-8 bytes would
// not match them.
void Search(Scene& scene, const std::string& utf8Word) {
  scene.window.SearchWord = Sjis(utf8Word);
  scene.Press(kFindNext);
}

TEST(FindNextTest, FromTheFirstCharacterOfAnOccurrenceFindsTheNextOne) {
  Scene scene({"x", "いぬといぬ", "y"});
  scene.PutCursor(3, 1);
  Search(scene, "いぬ");
  EXPECT_EQ(scene.window.WindowLineSource[1], 2);
  // Each character takes two columns, so the second いぬ starts at column 7. The search begins after
  // the character under the cursor, or repeated presses would stay on the first one.
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 7));
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(FindNextTest, FindsAnOccurrenceEndingWithTheParagraphsLastCharacter) {
  Scene scene({"abc", "xyzねこ", "end"});
  Search(scene, "ねこ");
  EXPECT_EQ(scene.window.WindowLineSource[1], 2);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 4));
}

// Occurrences are whole characters, tested on raw bytes in paragraph 2 of three.
TEST(FindNextTest, ComparesWholeCharacters) {
  struct Case {
    const char* what;
    std::string text, word;
    int column;  // of the match, 0 for none
  };
  const std::vector<Case> cases = {
      // "≧U" holds the bytes 86 55 across its two characters; "U" alone is not inside "≧".
      {"a trail byte and the next character", "\x81\x86Uz", "\x86U", 0},
      // Inside "ab\x81\x40" the lead byte takes 40 as its trail: only the "b" and lone lead at
      // the paragraph's end are the word.
      {"a lone lead byte at the word's end", "ab\x81\x40zb\x81", "b\x81", 6},
  };
  for (const auto& c : cases) {
    Scene scene({"a", "", "end"});
    scene.document.TextBuffer[2] = c.text;
    // The slot was changed directly, so the window is laid out again before the key is pressed.
    scene.LayOut(1, 1);
    scene.window.SearchWord = c.word;
    scene.Press(kFindNext);
    if (c.column == 0) {
      // The last paragraph at the top is the sign that nothing matched, here slot 3.
      EXPECT_EQ(scene.window.WindowLineSource[1], scene.document.LineCount) << c.what;
    } else {
      EXPECT_EQ(scene.window.WindowLineSource[1], 2) << c.what;
      EXPECT_EQ(scene.Cursor(), std::make_pair(2, c.column)) << c.what;
    }
  }
}

TEST(FindNextTest, EmptyWordMatchesAtOnce) {
  Scene scene({"abc", "def"});
  scene.PutCursor(2, 2);
  Search(scene, "");
  EXPECT_EQ(scene.window.WindowLineSource[1], 1);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 2));
}

TEST(FindNextTest, TheDocumentsLastParagraphIsNotSearched) {
  Scene scene({"a", "b", "word"});
  Search(scene, "word");
  EXPECT_EQ(scene.window.WindowLineSource[1], 3);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 1));
}

TEST(FindNextTest, WithoutAMatchTheWindowTopStaysAtSlot1OrLater) {
  Scene scene({""}, 1);
  // Going to the last paragraph would mean slot 0 here, which is outside the text, so the top has
  // to be held at 1.
  scene.document.LineCount = 0;  // as after F9 on a one-paragraph document
  Search(scene, "x");
  EXPECT_EQ(scene.window.WindowLineSource[1], 1);
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(FindNextTest, InALongParagraphTheMatchsPieceBecomesTheTopLine) {
  // 1520 a's fill exactly 20 pieces, so "needle" opens piece 21. The paragraph is longer than the
  // 16-line window, so showing it from its start would leave the match out of view.
  const std::string text = Repeat("a", 76 * 20) + "needle" + Repeat("a", 10);
  Scene scene({"x", text, "end"});
  Search(scene, "needle");
  EXPECT_EQ(scene.window.WindowLineSource[1], 2);
  EXPECT_EQ(scene.window.TopPiece, 21);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 1));
}

TEST(FindNextTest, AHungClosingMarkIsShownWithThePieceAboveIt) {
  // By count the closing mark would begin piece 21, but it hangs at the end of the full line
  // above. It therefore belongs to piece 20 and stands in column 77.
  const std::string text = Repeat("a", 76 * 20) + "。" + Repeat("b", 10);
  Scene scene({"x", text, "end"});
  Search(scene, "。");
  EXPECT_EQ(scene.window.TopPiece, 20);
  EXPECT_EQ(scene.Cursor(), std::make_pair(2, 77));
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(FindNextTest, AMatchInAShortParagraphIsShownFromItsFirstPiece) {
  // The paragraph wraps after 76 columns, so the match at offset 100 is on the second line at 100
  // - 76 + 1 = 25. That line is row 3, as the paragraph fits the window and starts at the top.
  Scene scene({"x", Repeat("a", 100) + "needle", "end"});
  Search(scene, "needle");
  EXPECT_EQ(scene.window.TopPiece, 1);
  EXPECT_EQ(scene.Cursor(), std::make_pair(3, 25));
}

}  // namespace
