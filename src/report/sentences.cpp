/*
 * Cuts lines into sentences at the ends an analysis has already found, walking text and ends side
 * by side. Bracket depth decides whether an end closes a quoted sentence or the narrative around
 * it, and each kind keeps its own start.
 */
#include "report/sentences.h"

namespace report {
namespace {

bool IsOpeningBracket(char32_t c) { return c == U'「' || c == U'『'; }
bool IsClosingBracket(char32_t c) { return c == U'」' || c == U'』'; }
bool IsPeriod(char32_t c) { return c == U'。' || c == U'．'; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }

// As the paragraph statistics count characters: no spaces, no control bytes.
bool IsCounted(char32_t c) { return c > 0x20 && c != U'\u3000'; }

// `end` is included, so the skipping of spaces stops there at the latest and the loop runs up to
// and including it.
Sentence MakeSentence(const std::u32string& line, int lineNumber, std::size_t begin,
                      std::size_t end, int endingClass, bool quoted) {
  while (begin < end && IsSpace(line[begin])) ++begin;
  Sentence sentence{lineNumber, begin, end, endingClass, quoted, 0, 0};
  for (std::size_t i = begin; i <= end; ++i) {
    if (IsCounted(line[i])) ++sentence.length;
    if (line[i] == U'、' || line[i] == U'，') ++sentence.commas;
  }
  return sentence;
}

}  // namespace

SentenceSplit FindSentences(const std::vector<std::u32string>& lines,
                            const std::vector<analysis::SentenceEndPlace>& ends) {
  SentenceSplit split;
  std::vector<Sentence>& sentences = split.sentences;
  // One index serves all lines, so `ends` must be in reading order; an end that is never matched
  // would hold up all those after it.
  std::size_t next = 0;  // the first end not yet taken
  for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
    const std::u32string& line = lines[lineIndex];
    const int lineNumber = static_cast<int>(lineIndex) + 1;
    int depth = 0;
    std::size_t narrativeBegin = 0;
    std::size_t quoteBegin = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char32_t c = line[i];
      if (IsOpeningBracket(c)) {
        // Only the outermost bracket sets the start; a nested one stays within the quoted
        // sentence.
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
      // Recorded before the hand-over test below, so that entries stay index for index with the
      // ends taken.
      split.quotedEnds.push_back(depth > 0);
      if (i + 1 < line.size() && IsPeriod(line[i + 1])) continue;
      if (depth > 0) {
        // In "彼は「行く。」と言った。" this gives the quoted sentence 3 to 5, and the narrative one still
        // runs from 0 to 11.
        sentences.push_back(MakeSentence(line, lineNumber, quoteBegin, i, endingClass, true));
        quoteBegin = i + 1;
      } else {
        sentences.push_back(MakeSentence(line, lineNumber, narrativeBegin, i, endingClass, false));
        narrativeBegin = i + 1;
      }
    }
  }
  return split;
}

}  // namespace report
