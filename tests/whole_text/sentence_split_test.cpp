#include "whole_text/sentence_split.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/utf8_document.h"

namespace {

using testing_support::Sjis;
using testing_support::Utf8Document;
using testing_support::Utf8Lines;

// One paragraph of `bytes` or a little less, sentences of seven characters.
std::string LongParagraph(std::size_t bytes) {
  const std::string sentence = Sjis("きょうははれ。");
  std::string paragraph;
  paragraph.reserve(bytes);
  while (paragraph.size() + sentence.size() <= bytes) paragraph += sentence;
  return paragraph;
}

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

// Every cut line holds its own bytes, not the room of the remainder it was cut from: a paragraph
// as long as the editor lets one grow, cut into every slot, keeps little more than its size.
TEST(SplitAtSentenceEnds, LongParagraphCutToTheLastSlotHoldsItsOwnSize) {
  document::Document document;
  document.LineCount = 1;
  document.TextBuffer[1] = LongParagraph(document::kLongestParagraph);
  const std::string paragraph = document.TextBuffer[1];
  EXPECT_FALSE(whole_text::SplitAtSentenceEnds(document));
  EXPECT_EQ(document.LineCount, document::kLastSlot);
  std::string joined;
  std::size_t held = 0;
  for (int i = 1; i <= document.LineCount; ++i) {
    joined += document.TextBuffer[i];
    held += document.TextBuffer[i].capacity();
  }
  EXPECT_EQ(joined, paragraph);
  EXPECT_EQ(sjis::ToUtf8(document.TextBuffer[1]), "きょうははれ。");
  EXPECT_LT(held, paragraph.size() + paragraph.size() / 10);
}

// The whole program opening a 2 MB paragraph and splitting it under a 128 MB address space. Under
// AddressSanitizer the shadow memory alone is larger, so the check runs in the normal build.
TEST(SplitAtSentenceEnds, TwoMegabyteParagraphSplitsUnderATightMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
#endif
#endif
  namespace fs = std::filesystem;
  const fs::path work =
      fs::temp_directory_path() / ("dondon-split-memory-" + std::to_string(std::random_device()()));
  fs::create_directories(work / "a");
  std::ofstream(work / "a" / "LONG.TXT", std::ios::binary)
      << LongParagraph(document::kLongestParagraph) << "\r\n\x1a";
  std::ofstream(work / "script.txt") << "\"1\" \"a:LONG.TXT\" <Enter> <Enter>\n"
                                        "<Esc> \"3\" <Enter> <snap:split>\n";
  const std::string command = "cd '" + work.string() +
                              "' && prlimit --as=134217728 '" DONDON_REPLAY_PATH
                              "' --drive A=a --out shots script.txt 2> said";
  const int status = std::system(command.c_str());
  std::ifstream shown(work / "shots" / "split.txt");
  const std::string split((std::istreambuf_iterator<char>(shown)), {});
  fs::remove_all(work);
  EXPECT_EQ(status, 0);
  // The split went as far as the slots go, and said so.
  EXPECT_NE(split.find("これいじょうぶんかいできないよ"), std::string::npos) << split;
}

}  // namespace
