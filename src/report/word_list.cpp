/*
 * Parses a word list and searches text with it. Both listed words and exceptions go through
 * Shift-JIS and back, so that they compare equal to composition text that went the same way. The
 * search moves from left to right, takes the longest word that no exception excuses, and goes on
 * behind it.
 */
#include "report/word_list.h"

#include "sjis/sjis.h"

namespace report {
namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The word as the report compares it: through Shift-JIS, as every composition goes.
std::optional<std::u32string> WordOf(std::string_view utf8) {
  const auto shiftJis = sjis::FromUtf8(utf8);
  // An empty word is refused as well, so a lone "!" is an error. FindWords relies on this: a hit
  // of length 0 would never move it forward.
  if (!shiftJis || shiftJis->empty()) return std::nullopt;
  return sjis::ToUtf32(*shiftJis);
}

// `at` must not lie beyond the end of `text`, or the unsigned subtraction wraps round.
bool StartsWith(std::u32string_view text, std::size_t at, std::u32string_view word) {
  return text.size() - at >= word.size() && text.substr(at, word.size()) == word;
}

// True when an exception found in `text` covers the characters [begin, begin + length).
bool Excused(const WordList& list, std::u32string_view text, std::size_t begin,
             std::size_t length) {
  for (const std::u32string& exception : list.exceptions) {
    // The earliest start from which the exception still reaches the end of the hit. For けど at 1 in
    // やけど, the exception やけど gives 1 + 2 - 3 = 0, and it matches there.
    const std::size_t from =
        begin + length > exception.size() ? begin + length - exception.size() : 0;
    for (std::size_t at = from; at <= begin; ++at) {
      if (StartsWith(text, at, exception)) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<WordList> ParseWordList(std::string_view text, WordListError& error) {
  WordList list;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    // A byte order mark would otherwise become part of the first word.
    if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    line = Trim(line.substr(0, line.find('#')));
    // Blank and comment lines stop here, so `word` below has a first character to look at.
    if (line.empty()) continue;
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    const std::string_view advice =
        space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    const bool exception = word.front() == '!';
    const auto converted = WordOf(exception ? word.substr(1) : word);
    if (!converted) {
      error.line = lineNumber;
      return std::nullopt;
    }
    if (exception) {
      list.exceptions.push_back(*converted);
    } else {
      list.words.push_back({*converted, std::string(advice)});
    }
  }
  return list;
}

std::vector<WordHit> FindWords(const WordList& list, std::u32string_view text) {
  std::vector<WordHit> hits;
  for (std::size_t at = 0; at < text.size();) {
    const ListedWord* best = nullptr;
    for (const ListedWord& word : list.words) {
      // Only a strictly longer word replaces the best, so of two equal entries the first listed
      // wins. Exceptions are tested word by word: a longer word that is excused does not rule out
      // a shorter one.
      if ((best == nullptr || word.word.size() > best->word.size()) &&
          StartsWith(text, at, word.word) && !Excused(list, text, at, word.word.size())) {
        best = &word;
      }
    }
    if (best == nullptr) {
      ++at;
      continue;
    }
    // The hit points into `list.words`, so the list must outlive the hits and stay unchanged.
    hits.push_back({at, best->word.size(), best});
    at += best->word.size();
  }
  return hits;
}

}  // namespace report
