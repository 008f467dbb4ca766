/*
 * Builds letter indexes from lists of entries and asks for one first letter at a time, comparing
 * the answer with a list worked out here. A short list given out of order pins the sorting within
 * a letter, where U'\0' as second letter marks a word of one letter. A long generated list pins
 * that letters competing for slots still get their own entries and no others. Whole lists are
 * compared in order, so a lost, doubled or misplaced entry fails.
 */
#include "report/letter_index.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace {

using report::LetterEntry;
using report::LetterIndex;

std::vector<std::tuple<char32_t, char32_t, std::uint32_t>> Found(const LetterIndex& index,
                                                                 char32_t letter) {
  std::vector<std::tuple<char32_t, char32_t, std::uint32_t>> found;
  for (const LetterEntry& entry : index.Starting(letter)) {
    found.emplace_back(entry.first, entry.second, entry.index);
  }
  return found;
}

TEST(ReportLetterIndex, GivesALettersEntriesOneLetterWordsFirstThenBySecondLetterAndIndex) {
  // Given out of order, as a list is written.
  const LetterIndex index({{U'ち', U'ゃ', 0},
                           {U'け', U'ど', 1},
                           {U'ち', U'\0', 2},
                           {U'ち', U'ゃ', 3},
                           {U'ち', U'ょ', 4},
                           {U'ち', U'\0', 5}});
  using Entries = std::vector<std::tuple<char32_t, char32_t, std::uint32_t>>;
  EXPECT_EQ(Found(index, U'ち'), (Entries{{U'ち', U'\0', 2},
                                          {U'ち', U'\0', 5},
                                          {U'ち', U'ゃ', 0},
                                          {U'ち', U'ゃ', 3},
                                          {U'ち', U'ょ', 4}}));
  EXPECT_EQ(Found(index, U'け'), (Entries{{U'け', U'ど', 1}}));
  EXPECT_TRUE(index.Starting(U'ど').empty());  // a second letter only
  EXPECT_TRUE(index.Starting(U'\0').empty());
  EXPECT_TRUE(LetterIndex().Starting(U'ち').empty());
  EXPECT_TRUE(LetterIndex(std::vector<LetterEntry>{}).Starting(U'ち').empty());
}

TEST(ReportLetterIndex, FindsEveryLetterOfALongListWhoseLettersShareSlots) {
  // Kanji a fixed step apart, and kana beside them: many land on one slot and are probed past.
  std::map<char32_t, std::vector<std::uint32_t>> expected;
  std::vector<LetterEntry> entries;
  for (std::uint32_t i = 0; i < 600; ++i) {
    // Letters repeat, so one letter holds several entries: i = 0, 240 and 480 all give ぁ, and i =
    // 1 and 401 both give U+4F00.
    const char32_t letter = i % 3 == 0 ? U'ぁ' + i % 80 : U'一' + (i % 200) * 256;
    entries.push_back({letter, U'\0', i});
    expected[letter].push_back(i);
  }
  const LetterIndex index(entries);
  for (const auto& [letter, indexes] : expected) {
    std::vector<std::uint32_t> found;
    for (const LetterEntry& entry : index.Starting(letter)) {
      EXPECT_EQ(entry.first, letter);
      found.push_back(entry.index);
    }
    EXPECT_EQ(found, indexes) << static_cast<std::uint32_t>(letter);
  }
  // Two letters never generated: the others from 一 on are multiples of 256 away from it, and the
  // kana stop at U+3090, short of ん at U+3093.
  EXPECT_TRUE(index.Starting(U'一' + 1).empty());
  EXPECT_TRUE(index.Starting(U'ん').empty());
}

}  // namespace
