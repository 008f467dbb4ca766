// A list of words the report looks for, read from a text file a teacher can extend: one word a
// line, optionally followed by spaces and advice (what to write instead); "#" starts a comment;
// a line "!WORD" names a longer word that is fine although it holds a listed one (やけど holds
// けど); "…" inside a word stands for a number and a few letters after it (約…ぐらい), and at
// its end for the letters it runs on into (まだ未… in まだ未完成); "+" parts the word from the
// letters that must follow it, which the hit leaves out (すごい+楽しい: すごい before 楽しい or
// 楽しかった, not before 人); an adjective after it follows in any of its forms. Words are compared
// as the program holds text, so that 〜 and ～ are one character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/letter_index.h"

namespace report {

struct ListedWord {
  std::u32string word;  // as listed, "…" and all
  std::string advice;   // UTF-8, may be empty
  std::u32string head;  // the part before "…", or the whole word
  std::u32string tail;  // the part after "…", empty without one
  bool runsOn = false;  // ends in "…": a letter follows it, part of the same word
  std::u32string next;  // after "+": what must follow, not part of the hit
};

struct WordList {
  std::vector<ListedWord> words;
  std::vector<std::u32string> exceptions;
  // "!WORD…": the words beginning with WORD are fine, and no hit begins inside WORD (捨て… for
  // 捨てる, 捨てた, 捨てます, where てる is listed).
  std::vector<std::u32string> openExceptions;
  // Every word by its first two letters (the second 0 for a word of one letter), so that a
  // place is compared only with the words that may begin there; the exceptions of both kinds
  // by their first letter, and the longest of each.
  LetterIndex wordsByLetters;
  LetterIndex exceptionsByLetter;
  LetterIndex openExceptionsByLetter;
  std::size_t longestException = 0;
  std::size_t longestOpenException = 0;
};

struct WordHit {
  std::size_t begin = 0;  // index of the first character
  std::size_t length = 0;
  const ListedWord* word = nullptr;
};

// The list in `text` (UTF-8), or the line number of the first line that is not, or holds a
// character the program cannot hold.
struct WordListError {
  int line = 0;
};
std::variant<WordList, WordListError> ParseWordList(std::string_view text);

// Every place in `text` where a listed word stands as a word and no exception covering it
// explains; the longest word wins where several begin at one place, and hits do not overlap.
// Text has no spaces between words, so a word stands as one unless its letters run on into
// letters of the same script: a kanji word is not the middle of a longer kanji compound, nor a
// katakana word of a katakana one, no word ends before a small kana (but っ) or ー that belongs
// to its last sound (あっち in あっちゃん), and no kana word begins after っ (とか in
// ずっとかんがえた). Between hiragana only the exceptions tell (いっぱい in せいいっぱい).
std::vector<WordHit> FindWords(const WordList& list, std::u32string_view text);

// The longest listed word (one without "…" or "+") that stands as a word ending right before
// `end` in `text`, and no exception explains; a hit without a word where there is none.
WordHit LongestWordEndingAt(const WordList& list, std::u32string_view text, std::size_t end);

// True when an exception of the list found in `text` holds the end of the characters [begin,
// begin + length): the whole of them (やけど for けど), or their last letters where these begin
// the next word (てたい for 見てた in 見てたいへん); or an open exception holds their start.
bool CoveredByException(const WordList& list, std::u32string_view text, std::size_t begin,
                        std::size_t length);

}  // namespace report
