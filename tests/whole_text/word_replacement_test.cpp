/*
 * Checks ReplaceEverywhere, which swaps one word for another in a document's Shift-JIS paragraphs
 * and returns whether it did so. Fixed cases pin down the matching rules on readable text, then
 * random byte strings are run against ReplacedInPlace, a slower model that edits one match at a
 * time. The last test drives paragraphs and whole documents past their size limits, where the call
 * must return false and leave the text untouched.
 */
#include "whole_text/word_replacement.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sjis/sjis.h"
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
  // In the last case "aba" matches at 0 and becomes "b"; the scan goes on behind it with "bab",
  // which holds no "aba", so the result is "bbab".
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
  // The literal is split because a hex escape takes in every hex digit that follows: "\x41A" would
  // be a single escape.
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

// The replacing as it was done in place, one match at a time: the one-pass replace must give
// the same lines, lone lead bytes and all.
std::string ReplacedInPlace(std::string line, std::string_view oldWord, std::string_view newWord) {
  // Returns npos when fewer than count characters are left, yet landing exactly on the end is
  // valid: two steps through the four bytes of "ねこ" give 4, a third gives npos.
  const auto advance = [](std::string_view text, std::size_t at, std::size_t count) {
    for (; count > 0; --count) {
      if (at >= text.size()) return std::string_view::npos;
      at = sjis::NextChar(text, at);
    }
    return at;
  };
  const std::size_t oldChars = sjis::CountChars(oldWord);
  const std::size_t newChars = sjis::CountChars(newWord);
  std::size_t at = 0;
  while (true) {
    // The window is measured in characters, not bytes. The old word "\x82" against the line
    // "\x82\xa0" takes both bytes as one character and so does not match.
    const std::size_t end = advance(line, at, oldChars);
    if (end == std::string_view::npos) return line;
    if (std::string_view(line).substr(at, end - at) == oldWord) {
      line.replace(at, end - at, newWord);
      // Counted in the changed line, so a new word ending in a lone lead byte also takes the byte
      // now behind it.
      at = advance(line, at, newChars);
      if (at == std::string_view::npos) return line;
    } else {
      at = sjis::NextChar(line, at);
    }
  }
}

TEST(ReplaceEverywhere, GivesWhatReplacingInPlaceGives) {
  const std::vector<std::string> pieces = {"a", "\x82", "\xa0", "\x82\xa0", "\x83\x41", "A", "b"};
  // The fixed seed gives the same rounds on every run.
  std::mt19937 random(11);
  const auto text = [&](int most) {
    std::string built;
    // The bound is exclusive: text(3) joins zero to two pieces, so both words can be empty.
    for (int n = static_cast<int>(random() % static_cast<unsigned>(most)); n > 0; --n) {
      built += pieces[random() % pieces.size()];
    }
    return built;
  };
  for (int round = 0; round < 20000; ++round) {
    document::Document document;
    document.LineCount = 1;
    document.TextBuffer[1] = text(12);
    const std::string oldWord = text(3);
    const std::string newWord = text(3);
    // An empty old word must not reach ReplacedInPlace: zero characters fit even at the end of the
    // line, so its loop would never return.
    const std::string expected = oldWord.empty()
                                     ? document.TextBuffer[1]
                                     : ReplacedInPlace(document.TextBuffer[1], oldWord, newWord);
    ASSERT_TRUE(whole_text::ReplaceEverywhere(document, oldWord, newWord));
    ASSERT_EQ(document.TextBuffer[1], expected) << round;
  }
}

TEST(ReplaceEverywhere, AReplacingThatWouldOutgrowTheLimitsChangesNothing) {
  struct Case {
    const char* what;
    std::size_t paragraphBytes;  // each ends in the one "x" of its paragraph
    int paragraphs;
    const char* grown;  // what "x" becomes: one byte too many
  };
  // The single paragraph starts one byte below its limit and grows by two. The five together start
  // at most four bytes below theirs, whatever the division drops, and grow by five.
  const Case cases[] = {
      {"a paragraph", document::kLongestParagraph - 1, 1, "xxx"},
      {"the document", document::kLongestDocument / 5, 5, "xx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    document::Document document;
    document.LineCount = c.paragraphs;
    for (int i = 1; i <= c.paragraphs; ++i) {
      document.TextBuffer[i] = std::string(c.paragraphBytes - 1, 'a') + "x";
    }
    const document::Document before = document;
    EXPECT_FALSE(whole_text::ReplaceEverywhere(document, "x", c.grown));
    EXPECT_TRUE(document.TextBuffer == before.TextBuffer);
    EXPECT_TRUE(whole_text::ReplaceEverywhere(document, "x", "y"));  // the same size fits
    EXPECT_EQ(document.TextBuffer[1].back(), 'y');
  }
}

}  // namespace
