#include "report/sentences.h"

#include <algorithm>
#include <array>
#include <optional>

#include "analysis/sentence_endings.h"
#include "report/character_kinds.h"
#include "sjis/sjis.h"

namespace report {
namespace {

constexpr int kOtherClass = analysis::kEndingClassCount - 1;

bool IsPeriod(char32_t c) { return c == U'。' || c == U'．'; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }

Sentence MakeSentence(const std::u32string& line, int lineNumber, std::size_t begin,
                      std::size_t end, int endingClass, bool quoted) {
  while (begin < end && IsSpace(line[begin])) ++begin;
  Sentence sentence{lineNumber, begin, end, endingClass, quoted, 0, 0};
  for (std::size_t i = begin; i <= end; ++i) {
    if (IsCounted(line[i])) ++sentence.length;
    if (IsComma(line[i])) ++sentence.commas;
  }
  return sentence;
}

// The F5 class of the ending `text` ends in: the class of the longest ending that matches.
int EndingClassOf(std::u32string_view text) {
  static const std::array<std::u32string, kOtherClass> kEndings = [] {
    std::array<std::u32string, kOtherClass> endings;
    for (int i = 0; i < kOtherClass; ++i) {
      endings[i] = sjis::ToUtf32(*sjis::FromUtf8(analysis::kEndingClasses[i].ending));
    }
    return endings;
  }();
  int best = kOtherClass;
  std::size_t bestLength = 0;
  for (int i = 0; i < kOtherClass; ++i) {
    const std::u32string& ending = kEndings[i];
    if (ending.size() > bestLength && text.size() >= ending.size() &&
        text.substr(text.size() - ending.size()) == ending) {
      best = i;
      bestLength = ending.size();
    }
  }
  return best;
}

// The width of the line's leading spaces, in half-width columns.
int IndentOf(std::u32string_view line) {
  int width = 0;
  for (std::size_t at = 0; at < line.size() && IsSpace(line[at]); ++at) {
    width += line[at] == U' ' ? 1 : 2;
  }
  return width;
}

// A name is set off by several leading spaces, or written with a space between its parts
// (やまだ　はなこ); a paragraph begins with one space or none.
bool SetOffAsName(std::u32string_view line) {
  if (IndentOf(line) > 2) return true;
  std::size_t at = 0;
  while (at < line.size() && IsSpace(line[at])) ++at;
  for (; at < line.size(); ++at) {
    if (IsSpace(line[at])) return true;
  }
  return false;
}

std::u32string_view TrimmedEnd(std::u32string_view line) {
  while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
  return line;
}

// The word a child may close a composition with, as a line of its own.
bool IsClosingWord(std::u32string_view line) {
  while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
  constexpr std::u32string_view kClosingWords[] = {U"おわり", U"おしまい", U"終わり", U"終り"};
  return std::find(std::begin(kClosingWords), std::end(kClosingWords), line) !=
         std::end(kClosingWords);
}

bool HasComma(std::u32string_view line) { return std::any_of(line.begin(), line.end(), IsComma); }

enum class LineRole { Empty, Prose, Heading, Short };

// Which lines are prose, whose text after the last end is a sentence.
std::vector<bool> ProseLines(const std::vector<std::u32string>& lines,
                             const std::vector<bool>& hasEnd) {
  std::vector<LineRole> roles(lines.size(), LineRole::Empty);
  // Headings stand above the first line with an end; in a text without one, only a first line
  // with text right below it is a heading (a title).
  std::size_t headingsEnd =
      static_cast<std::size_t>(std::find(hasEnd.begin(), hasEnd.end(), true) - hasEnd.begin());
  if (headingsEnd == lines.size()) {
    headingsEnd = lines.size() > 1 && CountedLength(lines[1]) > 0 ? 1 : 0;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const long long length = CountedLength(lines[i]);
    if (length == 0) continue;
    if (hasEnd[i] || length > kShortLine) {
      roles[i] = LineRole::Prose;
    } else if (i < headingsEnd && !HasComma(lines[i])) {
      roles[i] = LineRole::Heading;
    } else {
      roles[i] = LineRole::Short;
    }
  }
  std::vector<bool> prose(lines.size(), false);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (roles[i] == LineRole::Prose) {
      prose[i] = true;
    } else if (roles[i] == LineRole::Short) {
      // A poem's lines stand alike; a paragraph that forgot its 。 right after a poem is
      // indented as paragraphs are.
      const auto alike = [&](std::size_t j) {
        return roles[j] == LineRole::Short && IndentOf(lines[j]) == IndentOf(lines[i]);
      };
      const bool verse = (i > 0 && alike(i - 1)) || (i + 1 < lines.size() && alike(i + 1));
      const std::u32string_view text = TrimmedEnd(lines[i]);
      prose[i] = !verse && !SetOffAsName(text) && !IsClosingWord(text);
    }
  }
  return prose;
}

// Whether `text` holds a letter from `from` on, outside brackets and inside them; the brackets
// are followed from the text's start.
struct Letters {
  bool narrative = false;
  bool quoted = false;
};
Letters LettersOf(std::u32string_view text, std::size_t from) {
  Letters letters;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsOpeningBracket(text[i])) ++depth;
    if (IsClosingBracket(text[i]) && depth > 0) --depth;
    if (i >= from && IsLetter(text[i])) (depth > 0 ? letters.quoted : letters.narrative) = true;
  }
  return letters;
}

// The sentence of the text after the line's last end, where it holds a letter: narrative from
// `narrativeBegin` if the letter stands outside brackets, else quoted from `lastEnd`.
std::optional<Sentence> UnendedSentence(const std::u32string& line, int lineNumber,
                                        std::size_t narrativeBegin, std::size_t lastEnd) {
  std::size_t end = line.size();
  while (end > lastEnd && IsSpace(line[end - 1])) --end;
  const std::u32string_view text(line);
  const Letters letters =
      LettersOf(text.substr(narrativeBegin, end - narrativeBegin), lastEnd - narrativeBegin);
  if (!letters.narrative && !letters.quoted) return std::nullopt;
  const std::size_t begin = letters.narrative ? narrativeBegin : lastEnd;
  Sentence sentence =
      MakeSentence(line, lineNumber, begin, end - 1, EndingClassOf(text.substr(begin, end - begin)),
                   !letters.narrative);
  sentence.ended = false;
  return sentence;
}

}  // namespace

SentenceSplit FindSentences(const std::vector<std::u32string>& lines,
                            const std::vector<analysis::SentenceEndPlace>& ends) {
  SentenceSplit split;
  std::vector<Sentence>& sentences = split.sentences;
  std::vector<bool> hasEnd(lines.size(), false);
  for (const analysis::SentenceEndPlace& end : ends) hasEnd[end.line - 1] = true;
  const std::vector<bool> prose = ProseLines(lines, hasEnd);
  std::size_t next = 0;  // the first end not yet taken
  for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
    const std::u32string& line = lines[lineIndex];
    const int lineNumber = static_cast<int>(lineIndex) + 1;
    int depth = 0;
    std::size_t narrativeBegin = 0;
    std::size_t quoteBegin = 0;
    std::size_t lastEnd = 0;  // where the text after the last end begins
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char32_t c = line[i];
      if (IsOpeningBracket(c)) {
        if (depth++ == 0) quoteBegin = i + 1;
        continue;
      }
      if (IsClosingBracket(c)) {
        if (depth > 0) --depth;
        continue;
      }
      if (next >= ends.size() || ends[next].line != lineNumber || ends[next].column != i + 1)
        continue;
      const int endingClass = ends[next++].endingClass;
      split.quotedEnds.push_back(depth > 0);
      if (i + 1 < line.size() && IsPeriod(line[i + 1])) continue;
      if (depth > 0) {
        sentences.push_back(MakeSentence(line, lineNumber, quoteBegin, i, endingClass, true));
        quoteBegin = i + 1;
      } else {
        sentences.push_back(MakeSentence(line, lineNumber, narrativeBegin, i, endingClass, false));
        narrativeBegin = i + 1;
      }
      lastEnd = i + 1;
    }
    if (!prose[lineIndex]) continue;
    if (auto last = UnendedSentence(line, lineNumber, narrativeBegin, lastEnd))
      sentences.push_back(*last);
  }
  return split;
}

}  // namespace report
