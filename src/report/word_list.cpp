#include "report/word_list.h"

#include <algorithm>
#include <optional>

#include "report/character_kinds.h"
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

// The most letters "…" stands for, and what it never spans: the end of a clause.
constexpr std::size_t kGapReach = 8;
constexpr std::u32string_view kGapStops = U"、，。．！？「」『』";

// `at` must not lie beyond the end of `text`, or the unsigned subtraction wraps round.
bool StartsWith(std::u32string_view text, std::size_t at, std::u32string_view word) {
  return text.size() - at >= word.size() && text.substr(at, word.size()) == word;
}

bool SameScriptRunsOn(char32_t inWord, char32_t outside) {
  const CharacterKind kind = KindOf(inWord);
  return (kind == CharacterKind::Kanji || kind == CharacterKind::Katakana) &&
         KindOf(outside) == kind;
}

bool BeginsWord(std::u32string_view text, std::size_t begin) {
  if (begin == 0) return true;
  const char32_t before = text[begin - 1];
  if (SameScriptRunsOn(text[begin], before)) return false;
  return !((before == U'っ' || before == U'ッ') && !ContinuesLetterBefore(text[begin], true));
}

bool EndsWord(std::u32string_view text, std::size_t end) {
  if (end == text.size()) return true;
  return !SameScriptRunsOn(text[end - 1], text[end]) && !ContinuesLetterBefore(text[end], false);
}

// What the letters of a gap begin with: a number (約十分ぐらい, 第二回目), not a word that
// merely begins with the head (約束をしたぐらい).
bool IsNumeral(char32_t c) {
  constexpr std::u32string_view kNumerals =
      U"一二三四五六七八九十百千万何数半両幾０１２３４５６７８９";
  return (c >= U'0' && c <= U'9') || kNumerals.find(c) != std::u32string_view::npos;
}

// Where the tail of a word with a gap ends when its head ends at `headEnd`: the first place
// within reach holding the tail, the letters between beginning with a number and holding no end
// of a clause; 0 if none.
std::size_t TailEnd(std::u32string_view tail, std::u32string_view text, std::size_t headEnd) {
  if (headEnd == text.size() || !IsNumeral(text[headEnd])) return 0;
  for (std::size_t at = headEnd + 1; at <= headEnd + kGapReach && at < text.size(); ++at) {
    if (kGapStops.find(text[at - 1]) != std::u32string_view::npos) return 0;
    if (StartsWith(text, at, tail)) return at + tail.size();
  }
  return 0;
}

// Whether `next` follows at `at`: as written, or, where it is an adjective (ending in い), in
// another of its forms (楽しい as 楽しかった, 楽しく, 楽しければ, 楽しそう).
bool Follows(std::u32string_view next, std::u32string_view text, std::size_t at) {
  if (StartsWith(text, at, next)) return true;
  if (next.size() < 2 || next.back() != U'い') return false;
  const std::u32string_view stem = next.substr(0, next.size() - 1);
  if (!StartsWith(text, at, stem)) return false;
  constexpr std::u32string_view kAdjectiveForms[] = {U"かっ", U"く", U"けれ", U"そう"};
  return std::any_of(
      std::begin(kAdjectiveForms), std::end(kAdjectiveForms),
      [&](std::u32string_view form) { return StartsWith(text, at + stem.size(), form); });
}

// The length of `word` where it stands at `at` in `text`, or 0 where it does not.
std::size_t MatchAt(const ListedWord& word, std::u32string_view text, std::size_t at) {
  if (!StartsWith(text, at, word.head)) return 0;
  std::size_t end = at + word.head.size();
  if (word.runsOn) {
    return end < text.size() && IsLetter(text[end]) && BeginsWord(text, at) ? end - at : 0;
  }
  if (!word.tail.empty()) end = TailEnd(word.tail, text, end);
  if (end == 0 || !BeginsWord(text, at)) return 0;
  if (!word.next.empty()) return Follows(word.next, text, end) ? end - at : 0;
  return EndsWord(text, end) ? end - at : 0;
}

// Whether one of `strings` (indexed in `index`, none longer than `longest`) begins before `end`
// and reaches it.
bool OneReaches(const std::vector<std::u32string>& strings, const LetterIndex& index,
                std::size_t longest, std::u32string_view text, std::size_t end) {
  for (std::size_t at = end > longest ? end - longest : 0; at < end; ++at) {
    for (const LetterEntry& entry : index.Starting(text[at])) {
      const std::u32string& string = strings[entry.index];
      if (at + string.size() >= end && StartsWith(text, at, string)) return true;
    }
  }
  return false;
}

// `strings` by their first letter, and the length of the longest.
LetterIndex ByFirstLetter(const std::vector<std::u32string>& strings, std::size_t& longest) {
  std::vector<LetterEntry> entries;
  for (std::size_t i = 0; i < strings.size(); ++i) {
    entries.push_back({strings[i][0], U'\0', static_cast<std::uint32_t>(i)});
    longest = std::max(longest, strings[i].size());
  }
  return LetterIndex(std::move(entries));
}

}  // namespace

bool CoveredByException(const WordList& list, std::u32string_view text, std::size_t begin,
                        std::size_t length) {
  return OneReaches(list.exceptions, list.exceptionsByLetter, list.longestException, text,
                    begin + length) ||
         OneReaches(list.openExceptions, list.openExceptionsByLetter, list.longestOpenException,
                    text, begin + 1);
}

std::variant<WordList, WordListError> ParseWordList(std::string_view text) {
  WordList list;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    const std::string_view advice =
        space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    const bool exception = word.front() == '!';
    const auto converted = WordOf(exception ? word.substr(1) : word);
    if (!converted) {
      return WordListError{lineNumber};
    }
    if (exception) {
      if (converted->size() > 1 && converted->back() == U'…') {
        list.openExceptions.push_back(converted->substr(0, converted->size() - 1));
      } else {
        list.exceptions.push_back(*converted);
      }
      continue;
    }
    const std::size_t plus = converted->find(U'+');
    const std::u32string whole = converted->substr(0, plus);
    const std::size_t gap = whole.find(U'…');
    if (gap == 0 || whole.empty() ||
        (plus != std::u32string::npos && plus + 1 == converted->size())) {
      return WordListError{lineNumber};
    }
    ListedWord listed{whole, std::string(advice), whole.substr(0, gap), U"", false, U""};
    if (plus != std::u32string::npos) listed.next = converted->substr(plus + 1);
    if (gap + 1 == whole.size()) {
      listed.runsOn = true;
    } else if (gap != std::u32string::npos) {
      listed.tail = whole.substr(gap + 1);
    }
    list.words.push_back(std::move(listed));
  }
  std::vector<LetterEntry> words;
  for (std::size_t i = 0; i < list.words.size(); ++i) {
    const std::u32string& head = list.words[i].head;
    words.push_back({head[0], head.size() > 1 ? head[1] : U'\0', static_cast<std::uint32_t>(i)});
  }
  list.wordsByLetters = LetterIndex(std::move(words));
  list.exceptionsByLetter = ByFirstLetter(list.exceptions, list.longestException);
  list.openExceptionsByLetter = ByFirstLetter(list.openExceptions, list.longestOpenException);
  return list;
}

WordHit LongestWordEndingAt(const WordList& list, std::u32string_view text, std::size_t end) {
  WordHit best;
  for (const ListedWord& word : list.words) {
    const std::size_t length = word.head.size();
    if (word.runsOn || !word.tail.empty() || !word.next.empty() || length > end ||
        length <= best.length || text.substr(end - length, length) != word.head ||
        !BeginsWord(text, end - length) || CoveredByException(list, text, end - length, length)) {
      continue;
    }
    best = {end - length, length, &word};
  }
  return best;
}

std::vector<WordHit> FindWords(const WordList& list, std::u32string_view text) {
  std::vector<WordHit> hits;
  for (std::size_t at = 0; at < text.size();) {
    WordHit best;
    // The words of one letter, then those whose second letter follows.
    const char32_t second = at + 1 < text.size() ? text[at + 1] : U'\0';
    for (const LetterEntry& entry : list.wordsByLetters.Starting(text[at])) {
      if (entry.second != U'\0' && entry.second != second) continue;
      const ListedWord& word = list.words[entry.index];
      const std::size_t length = MatchAt(word, text, at);
      if (length > best.length && !CoveredByException(list, text, at, length)) {
        best = {at, length, &word};
      }
    }
    if (best.word == nullptr) {
      ++at;
      continue;
    }
    hits.push_back(best);
    at += best.length;
  }
  return hits;
}

}  // namespace report
