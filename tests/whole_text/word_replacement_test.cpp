#include "whole_text/word_replacement.h"

#include <gtest/gtest.h>

#include "support/utf8_document.h"

namespace {

using testing_support::Sjis;
using testing_support::Utf8Document;
using testing_support::Utf8Lines;

TEST(ReplaceEverywhere, Cases) {
  struct Case {
    std::vector<std::string> lines;
    std::string oldWord, newWord;
    std::vector<std::string> replaced;
  };
  const std::vector<Case> cases = {
      {{"ねこねこ"}, "ねこ", "いぬ", {"いぬいぬ"}},  // the match ending the line too
      {{"ねこ"}, "ねこ", "いぬ", {"いぬ"}},
      {{"ねこがいる"}, "ねこ", "こねこ", {"こねこがいる"}},  // inserted text is not scanned
      {{"aaa"}, "a", "aa", {"aaaaaa"}},
      {{"あああ"}, "ああ", "X", {"Xあ"}},  // from the left, without overlapping
      {{"ねこがねこと"}, "ねこ", "", {"がと"}},
      {{"ねこ"}, "", "いぬ", {"ねこ"}},              // an empty old word changes nothing
      {{"ね", "こ"}, "ねこ", "いぬ", {"ね", "こ"}},  // never across two lines
      {{"Neko neko ｎｅｋｏ"}, "neko", "cat", {"Neko cat ｎｅｋｏ"}},
      {{"ねこ ネコ"}, "ねこ", "いぬ", {"いぬ ネコ"}},
      {{"いぬ", "", "白いねこと黒いねこ"}, "ねこ", "猫", {"いぬ", "", "白い猫と黒い猫"}},
      {{"ababab"}, "aba", "b", {"bbab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front() + " / " + c.oldWord + " / " + c.newWord);
    document::Document document = Utf8Document(c.lines);
    whole_text::ReplaceEverywhere(document, Sjis(c.oldWord), Sjis(c.newWord));
    EXPECT_EQ(Utf8Lines(document), c.replaced);
  }
}

// Matches start on whole characters: "A" (0x41) is also the second byte of "ア" (0x83 0x41).
TEST(ReplaceEverywhere, HalfWidthWordNeverMatchesHalfACharacter) {
  document::Document document;
  document.LineCount = 1;
  document.TextBuffer[1] =
      "\x83\x41"
      "A\x83\x41";
  whole_text::ReplaceEverywhere(document, "A", "B");
  EXPECT_EQ(document.TextBuffer[1],
            "\x83\x41"
            "B\x83\x41");
}

TEST(ReplaceEverywhere, LeavesSlotsBehindTheTextAlone) {
  document::Document document = Utf8Document({"ねこ"});
  document.TextBuffer[2] = Sjis("ねこ");
  whole_text::ReplaceEverywhere(document, Sjis("ねこ"), Sjis("いぬ"));
  EXPECT_EQ(sjis::ToUtf8(document.TextBuffer[1]), "いぬ");
  EXPECT_EQ(sjis::ToUtf8(document.TextBuffer[2]), "ねこ");
}

}  // namespace
