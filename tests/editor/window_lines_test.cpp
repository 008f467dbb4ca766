/*
 * Lays paragraphs out in the window, compares the lines with what a table or a test expects, and
 * stores the window back to see that the document survives. A paragraph is cut into pieces of at
 * least the line width, except the last: a full-width character crossing the edge stays whole, and
 * one closing mark may hang behind a full line. Pieces above the window go to HeadText and those
 * below it to TailText, so that StoreWindow can put the whole paragraph together again.
 * PieceLength, which does the basic cut, is also checked against a plain walk over random text.
 */
#include "editor/window_lines.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "sjis/sjis.h"
#include "support/editor_scene.h"

namespace {

using testing_support::Repeat;
using testing_support::Scene;
using testing_support::Sjis;
using testing_support::WindowHolds;

struct LayoutCase {
  std::string name;
  std::vector<std::string> paragraphs;  // UTF-8
  int top = 1;
  // Counted from 1: with 2, the paragraph's first piece lies above the window and belongs in
  // headText.
  int topPiece = 1;
  std::map<int, std::string> shown;  // window line -> its text, the mark as "↵"
  // Counted in bytes from 1, with 0 for a line without the mark. Lines not listed are not checked.
  std::map<int, int> markColumn;
  std::string headText;
  std::string tailText;
};

// The defaults let cases with nothing above or below the window leave out the last two texts.
LayoutCase Case(std::string name, std::vector<std::string> paragraphs, int top, int topPiece,
                std::map<int, std::string> shown, std::map<int, int> markColumn,
                std::string headText = "", std::string tailText = "") {
  return {std::move(name),
          std::move(paragraphs),
          top,
          topPiece,
          std::move(shown),
          std::move(markColumn),
          std::move(headText),
          std::move(tailText)};
}

std::vector<LayoutCase> LayoutCases() {
  const std::string a75 = Repeat("a", 75);
  const std::string a76 = Repeat("a", 76);
  return {
      Case("ExactlyOneLineWidthStaysOnOneLineWithTheMarkBehind", {Repeat("あ", 38), "next"}, 1, 1,
           {{1, Repeat("あ", 38) + "↵"}, {2, "next↵"}}, {{1, 77}, {2, 5}}),
      Case("FullWidthCharacterAtTheLastColumnMakesALongerPieceAndAMarkOnlyLine",
           {a75 + "あ", "next"}, 1, 1, {{1, a75 + "あ"}, {2, "↵"}, {3, "next↵"}},
           {{1, 0}, {2, 1}, {3, 5}}),
      Case("ShortParagraphIsItsTextTheMarkAndSpaces", {"abc"}, 1, 1, {{1, "abc↵"}}, {{1, 4}}),
      Case("ClosingMarkHangsOnTheLineAbove", {a76 + "。いう"}, 1, 1,
           {{1, a76 + "。"}, {2, "いう↵"}}, {{1, 0}, {2, 5}}),
      Case("OnlyOneClosingMarkHangsPerLine", {a76 + "。」い"}, 1, 1,
           {{1, a76 + "。"}, {2, "」い↵"}}, {{2, 5}}),
      Case("ClosingMarkStartingAParagraphStaysAtItsStart", {"」あ"}, 1, 1, {{1, "」あ↵"}},
           {{1, 5}}),
      Case("PiecesAboveTheWindowFormHeadText", {Repeat("a", 200)}, 1, 2,
           {{0, a76}, {1, a76}, {2, Repeat("a", 48) + "↵"}}, {{1, 0}, {2, 49}}, a76),
      Case("ClosingMarkHungAboveTheWindowJoinsHeadText", {a76 + "。bbb"}, 1, 2,
           {{0, a76 + "。"}, {1, "bbb↵"}}, {{1, 4}}, a76 + "。"),
      Case("ParagraphRunningPastTheBottomKeepsItsRestInTailText",
           {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
            Repeat("b", 200)},
           1, 1, {{15, "15↵"}, {16, Repeat("b", 76)}}, {{16, 0}}, "", Repeat("b", 124)),
      Case("TextWhoseBytesReadAsTheMarkIsNotTakenForIt", {"≧U≧U", "x"}, 1, 1,
           {{1, "≧U≧U↵"}, {2, "x↵"}}, {{1, 7}, {2, 2}}),
  };
}

class LayoutCaseTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCaseTest, ShowsTheParagraphsAsSpecified) {
  const LayoutCase& c = GetParam();
  Scene scene(c.paragraphs, 22);
  scene.LayOut(c.top, c.topPiece);
  for (const auto& [line, shown] : c.shown) EXPECT_EQ(scene.Shown(line), shown) << "line " << line;
  for (const auto& [line, column] : c.markColumn) {
    EXPECT_EQ(scene.window.MarkColumn[line], column) << "line " << line;
  }
  EXPECT_EQ(sjis::ToUtf8(scene.window.HeadText), c.headText);
  // An empty tailText leaves TailText unchecked, whereas HeadText is compared in every case.
  if (!c.tailText.empty()) {
    EXPECT_EQ(sjis::ToUtf8(scene.window.TailText), c.tailText);
  }
  EXPECT_TRUE(WindowHolds(scene));

  // Writing the window back changes no paragraph.
  const document::Document before = scene.document;
  editor::StoreWindow(scene.document, scene.window);
  // The comparison covers the whole buffer, so a store into a slot outside the window would show
  // too. ASSERT stops at the first differing slot.
  for (int slot = 0; slot <= document::kLastSlot; ++slot) {
    ASSERT_EQ(scene.document.TextBuffer[slot], before.TextBuffer[slot]) << "slot " << slot;
  }
  EXPECT_EQ(scene.document.LineCount, before.LineCount);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutCaseTest, testing::ValuesIn(LayoutCases()),
                         [](const auto& info) { return info.param.name; });

TEST(LayoutWindowTest, ShortLineIsCutTo81Bytes) {
  Scene scene({"abc"});
  // "abc" and the two-byte mark take 5 bytes, and spaces fill the other 76.
  EXPECT_EQ(scene.window.WindowLines[1].size(), 81u);
}

TEST(LayoutWindowTest, LinesAfterTheLastSlotAreEmptyAndShowNoSlot) {
  Scene scene({});
  scene.document.TextBuffer[document::kLastSlot] = "end";
  scene.LayOut(document::kLastSlot - 5, 1);
  EXPECT_EQ(scene.Shown(6), "end↵");
  EXPECT_EQ(scene.window.WindowLineSource[6], document::kLastSlot);
  for (int line = 7; line <= editor::kWindowLineCount; ++line) {
    EXPECT_EQ(scene.window.WindowLines[line], "") << "line " << line;
    EXPECT_FALSE(editor::BelongsToSlot(scene.window.WindowLineSource[line])) << "line " << line;
  }
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(LayoutWindowTest, NarrowerLineWidthWrapsEarlier) {
  Scene scene({"abcdefghij"});
  // The width is read at layout, so it has to be set before LayOut is called again.
  scene.window.LineWidth = 4;
  scene.LayOut(1, 1);
  EXPECT_EQ(scene.Shown(1), "abcd");
  EXPECT_EQ(scene.Shown(2), "efgh");
  EXPECT_EQ(scene.Shown(3), "ij↵");
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(LayoutWindowTest, LoneLeadByteEndingAParagraphStaysACharacterOfItsOwn) {
  Scene scene({"", "next"});
  scene.document.TextBuffer[1] = Sjis("あ") + "\x82";
  scene.LayOut(1, 1);
  // あ takes two bytes and the lone 0x82 one, so the mark is at 4. Read as a pair, 0x82 would
  // swallow the mark's first byte.
  EXPECT_EQ(scene.window.MarkColumn[1], 4);
  EXPECT_EQ(scene.window.WindowLines[1].substr(0, 5),
            Sjis("あ") + "\x82" + document::kParagraphMark);
  EXPECT_TRUE(WindowHolds(scene));

  editor::StoreWindow(scene.document, scene.window);
  EXPECT_EQ(scene.document.TextBuffer[1], Sjis("あ") + "\x82");
  EXPECT_EQ(scene.Slot(2), "next");
}

TEST(StoreWindowTest, TextPutIntoASlotAfterTheDocumentTakesTheDocumentUpToIt) {
  Scene scene({"a", "b"});
  scene.window.WindowLines[5].insert(0, "typed");
  // The five bytes push the mark from byte 1 to byte 6, and MarkColumn must follow to keep naming
  // its place.
  scene.window.MarkColumn[5] += 5;
  editor::StoreWindow(scene.document, scene.window);
  EXPECT_EQ(scene.Slot(5), "typed");
  EXPECT_EQ(scene.document.LineCount, 5);
  EXPECT_EQ(scene.Slot(3), "");
}

TEST(StoreWindowTest, EmptySlotsAfterTheDocumentLeaveLineCountAlone) {
  Scene scene({"a", "b"});
  // The window also shows empty slots after slot 2. Storing them must not count them as
  // paragraphs.
  editor::StoreWindow(scene.document, scene.window);
  EXPECT_EQ(scene.document.LineCount, 2);
}

TEST(PieceLengthTest, CutsWholeCharacters) {
  EXPECT_EQ(editor::PieceLength(Repeat("a", 80), 76), 76u);
  // The character starting at byte 76 is taken whole, which gives 77.
  EXPECT_EQ(editor::PieceLength(Repeat("a", 75) + Sjis("あい"), 76), 77u);
  EXPECT_EQ(editor::PieceLength("abc", 76), 3u);
  EXPECT_EQ(editor::PieceCount(Repeat("a", 152), 76), 2);
  EXPECT_EQ(editor::PieceCount(Repeat("a", 153), 76), 3);
  // An empty paragraph has no piece, though the window still gives it a line for its mark.
  EXPECT_EQ(editor::PieceCount("", 76), 0);
}

// The cut found by looking back from the width is the one a walk over the characters finds,
// for text whose second bytes often look like first bytes (亜 is 0x88 0x9F) and any width.
TEST(PieceLengthTest, CutsWhereAWalkOverTheCharactersCuts) {
  // Both bytes of 亜 can begin a character, 0x88 alone pairs with whatever follows it, and 0xB1 is
  // a character of one byte. Joined at random, they make boundaries that no single byte reveals.
  const std::string pieces[] = {"a", Sjis("あ"), Sjis("亜"), "\x88", "\xb1"};
  // The fixed seed and the plain remainders below give the same texts on every run, so the round
  // number in a failure is enough to find it again.
  std::mt19937 random(3);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    const int width = static_cast<int>(random() % 90);
    std::size_t walked = 0;
    // The walk stops at the first boundary at or past the width, so it can end one byte beyond it.
    // Width 0 gives an empty piece.
    while (walked < text.size() && walked < static_cast<std::size_t>(width))
      walked = sjis::NextChar(text, walked);
    ASSERT_EQ(editor::PieceLength(text, width), walked) << "width " << width << " round " << round;
  }
}

}  // namespace
