// A list of words the report looks for, read from a text file a teacher can extend: one word a
// line, optionally followed by spaces and advice (what to write instead); "#" starts a comment;
// a line "!WORD" names a longer word that is fine although it holds a listed one (やけど holds
// けど). Words are compared as the program holds text, so that 〜 and ～ are one character.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct ListedWord {
  std::u32string word;
  std::string advice;  // UTF-8, may be empty
};

struct WordList {
  std::vector<ListedWord> words;
  std::vector<std::u32string> exceptions;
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
std::optional<WordList> ParseWordList(std::string_view text, WordListError& error);

// Every place in `text` where a listed word begins that no exception covering it explains; the
// longest word wins where several begin at one place, and hits do not overlap.
std::vector<WordHit> FindWords(const WordList& list, std::u32string_view text);

}  // namespace report
