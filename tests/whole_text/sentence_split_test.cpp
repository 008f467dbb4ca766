/*
 * Checks that paragraphs are cut in place after full-width sentence ends, with the later
 * paragraphs moved down a slot for each cut. The result is true when no cut had to be left out,
 * and false when the slots ran out first.
 */
#include "whole_text/sentence_split.h"

#include <gtest/gtest.h>

#include "support/utf8_document.h"

namespace {

using testing_support::Sjis;
using testing_support::Utf8Document;
using testing_support::Utf8Lines;

TEST(SplitAtSentenceEnds, Cases) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> split;
  };
  // One closing 」 or ） stays with the sentence end before it, and a second one starts the next
  // paragraph. An end mark at the very end of a paragraph makes no empty paragraph after it.
  const std::vector<Case> cases = {
      {{"きょうははれ。あしたはあめ。"}, {"きょうははれ。", "あしたはあめ。"}},
      {{"「やった！」とさけんだ。"}, {"「やった！」", "とさけんだ。"}},
      {{"ほんとう？！"}, {"ほんとう？", "！"}},
      {{"あ。」」い"}, {"あ。」", "」い"}},
      {{"あ．［い］。（う）！）え"}, {"あ．", "［い］。", "（う）！）", "え"}},
      {{"あ。』い"}, {"あ。", "』い"}},  // 』 does not go with the sentence end
      {{"a. b? c! d)"}, {"a. b? c! d)"}},
      {{"　はい。　いいえ。"}, {"　はい。", "　いいえ。"}},
      {{"いち。に", "", "さん", "し。ご。"}, {"いち。", "に", "", "さん", "し。", "ご。"}},
      {{"。。"}, {"。", "。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    document::Document document = Utf8Document(c.lines);
    EXPECT_TRUE(whole_text::SplitAtSentenceEnds(document));
    EXPECT_EQ(Utf8Lines(document), c.split);
  }
}

// Two slots are free and four sentences need three cuts. Two are made, う。え。 stays joined, and the
// "x" that followed moves from kLastSlot - 2 to kLastSlot.
TEST(SplitAtSentenceEnds, StopsAtTheLastSlotWithoutLosingText) {
  document::Document document;
  document.LineCount = document::kLastSlot - 2;
  for (int i = 1; i <= document.LineCount; ++i) document.TextBuffer[i] = "x";
  document.TextBuffer[document::kLastSlot - 3] = Sjis("あ。い。う。え。");
  EXPECT_FALSE(whole_text::SplitAtSentenceEnds(document));
  EXPECT_EQ(document.LineCount, document::kLastSlot);
  EXPECT_EQ(sjis::ToUtf8(document.TextBuffer[document::kLastSlot - 3]), "あ。");
  EXPECT_EQ(sjis::ToUtf8(document.TextBuffer[document::kLastSlot - 2]), "い。");
  EXPECT_EQ(sjis::ToUtf8(document.TextBuffer[document::kLastSlot - 1]), "う。え。");
  EXPECT_EQ(document.TextBuffer[document::kLastSlot], "x");
}

// The mark closes its paragraph, so no slot is needed and a full buffer is no failure.
TEST(SplitAtSentenceEnds, FullDocumentWithoutCutsIsComplete) {
  document::Document document;
  document.LineCount = document::kLastSlot;
  document.TextBuffer[document::kLastSlot] = Sjis("おわり。");
  EXPECT_TRUE(whole_text::SplitAtSentenceEnds(document));
  EXPECT_EQ(document.LineCount, document::kLastSlot);
}

}  // namespace
