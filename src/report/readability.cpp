/*
 * Makes one pass over the lines, adding up characters, sentence ends, commas, periods and the runs
 * of each class, then turns the sums into averages and weights them into one score. ClassOf gives
 * a character its class, and a change to another class opens a run. With no lines at all the
 * averages are 0 and the score is the constant 115.79.
 */
#include "report/readability.h"

#include <array>

#include "report/character_kinds.h"

namespace report {
namespace {

// The classes index the two run arrays, so kNoRun must be kept out of them.
enum RunClass { kNoRun = -1, kAlphabet, kHiragana, kKanji, kKatakana };

RunClass ClassOf(char32_t c) {
  switch (KindOf(c)) {
    case CharacterKind::Alphabet:
      return kAlphabet;
    case CharacterKind::Hiragana:
      return kHiragana;
    case CharacterKind::Katakana:
      return kKatakana;
    case CharacterKind::Kanji:
      return kKanji;
    case CharacterKind::Other:
      break;
  }
  return kNoRun;
}

bool IsSentenceEnd(char32_t c) { return c == U'。' || c == U'．' || c == U'？' || c == U'！'; }
bool IsPeriod(char32_t c) { return c == U'。' || c == U'．'; }

double Average(long long total, long long count) {
  return count == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(count);
}

}  // namespace

Readability ScoreReadability(const std::vector<std::u32string>& lines) {
  std::array<long long, 4> runs{};
  std::array<long long, 4> runCharacters{};
  long long characters = 0;
  long long sentences = 0;
  long long commas = 0;
  long long periods = 0;
  for (const std::u32string& line : lines) {
    RunClass current = kNoRun;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char32_t c = line[i];
      if (c > 0x20 && c != U'\u3000') ++characters;
      // An end with 。 or ． right after it leaves the counting to that one: ？。 is one sentence, 。？
      // is two.
      if (IsSentenceEnd(c) && !(i + 1 < line.size() && IsPeriod(line[i + 1]))) ++sentences;
      if (c == U'、' || c == U'，') ++commas;
      if (IsPeriod(c)) ++periods;
      RunClass kind = ClassOf(c);
      // current still holds the class of the character before: ラーメン is one katakana run of 4,
      // while ー after a kanji opens a new run.
      if (IsLongVowelMark(c)) kind = current == kHiragana ? kHiragana : kKatakana;
      if (kind != kNoRun && kind != current) ++runs[kind];
      if (kind != kNoRun) ++runCharacters[kind];
      current = kind;
    }
  }
  Readability r;
  r.ls = Average(characters, sentences == 0 ? 1 : sentences);
  r.la = Average(runCharacters[kAlphabet], runs[kAlphabet]);
  r.lh = Average(runCharacters[kHiragana], runs[kHiragana]);
  r.lc = Average(runCharacters[kKanji], runs[kKanji]);
  r.lk = Average(runCharacters[kKatakana], runs[kKatakana]);
  r.cp = Average(commas, periods == 0 ? 1 : periods);
  r.score =
      -0.12 * r.ls - 1.37 * r.la + 7.4 * r.lh - 23.18 * r.lc - 5.4 * r.lk - 4.67 * r.cp + 115.79;
  return r;
}

}  // namespace report
