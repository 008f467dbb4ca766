/*
 * Checks the two steps that order a composition's paragraphs: the sort by first character, and the
 * move that takes empty paragraphs from the front to the end. The table rows are written in UTF-8,
 * held as Shift-JIS, changed in place and read back up to LineCount. The sort puts empty
 * paragraphs first, so the move has to run after it to get them last.
 */
#include "whole_text/paragraph_sort.h"

#include <gtest/gtest.h>

#include "support/utf8_document.h"

namespace {

using testing_support::Sjis;
using testing_support::Utf8Document;
using testing_support::Utf8Lines;

// The sort is not stable: 10 stands before 1 in both number rows, yet one extra empty paragraph
// turns the result from 10, 1 into 1, 10.
TEST(SortByFirstCharacter, Orders) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> sorted;
  };
  const std::vector<Case> cases = {
      {{"うみ", "あめ", "いけ"}, {"あめ", "いけ", "うみ"}},
      // 10 and 1 share the key "1"; this order is what the swaps leave.
      {{"2", "10", "1"}, {"10", "1", "2"}},
      {{"2", "10", "1", ""}, {"", "1", "10", "2"}},
      // Bytes compare unsigned: ASCII, then the double-byte characters below 0xA0 by code,
      // then half-width katakana, then the double-byte characters from 0xE0 on.
      {{"熙", "ｱ", "漢", "亜", "あ", "A", "1", "", "　"},
       {"", "1", "A", "　", "あ", "亜", "漢", "ｱ", "熙"}},
      {{"い", "ぁ", "が", "あ", "か"}, {"ぁ", "あ", "い", "か", "が"}},
      // Only the first character counts: equal keys are never swapped with each other.
      {{"　ね", "　あ", "　い"}, {"　ね", "　あ", "　い"}},
      {{"ひとつ"}, {"ひとつ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    document::Document document = Utf8Document(c.lines);
    whole_text::SortByFirstCharacter(document);
    EXPECT_EQ(Utf8Lines(document), c.sorted);
  }
}

TEST(SortByFirstCharacter, LoadedCompositionKeepsItsEmptyLineAtTheEnd) {
  document::Document document = Utf8Document({"2", "10", "1", ""});
  whole_text::SortByFirstCharacter(document);
  whole_text::MoveLeadingEmptyLinesBehind(document);
  EXPECT_EQ(Utf8Lines(document), (std::vector<std::string>{"1", "10", "2", ""}));
}

// Only the empty run before the first text moves. In the first row two empties go to the end,
// while the one between あ and い stays.
TEST(MoveLeadingEmptyLinesBehind, Cases) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> moved;
  };
  const std::vector<Case> cases = {
      {{"", "", "あ", "", "い"}, {"あ", "", "い", "", ""}},
      {{"あ", "", "い"}, {"あ", "", "い"}},
      {{"", "", ""}, {"", "", ""}},
      {{""}, {""}},
  };
  for (const Case& c : cases) {
    document::Document document = Utf8Document(c.lines);
    whole_text::MoveLeadingEmptyLinesBehind(document);
    EXPECT_EQ(Utf8Lines(document), c.moved);
  }
}

// With LineCount at kLastSlot and two empty slots in front, the text moves up by two, and the last
// two slots have no slot behind them to take text from.
TEST(MoveLeadingEmptyLinesBehind, SlotsPastTheLastCountAsEmpty) {
  document::Document document;
  document.LineCount = document::kLastSlot;
  for (int i = 3; i <= document::kLastSlot; ++i) document.TextBuffer[i] = "x";
  whole_text::MoveLeadingEmptyLinesBehind(document);
  for (int i = 1; i <= document::kLastSlot - 2; ++i) ASSERT_EQ(document.TextBuffer[i], "x") << i;
  EXPECT_EQ(document.TextBuffer[document::kLastSlot - 1], "");
  EXPECT_EQ(document.TextBuffer[document::kLastSlot], "");
}

}  // namespace
