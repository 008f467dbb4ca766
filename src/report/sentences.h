// The sentences of a composition as the class report marks them: a narrative sentence runs up to
// a sentence end outside 「」 and 『』, and may hold quoted speech; the sentences inside the
// brackets are kept apart, so that quoted plain speech does not count towards the style of a
// polite narrative.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/sentence_end_places.h"

namespace report {

struct Sentence {
  int line = 0;           // text line 1 to LineCount
  std::size_t begin = 0;  // index of its first character in the line's characters, from 0
  std::size_t end = 0;    // index of its sentence end, or of its last character, included
  int endingClass = 0;    // the class F5 gives its end, index into kEndingClasses
  bool quoted = false;    // inside 「」 or 『』
  long long length = 0;   // characters, counted as the paragraph statistics count them
  int commas = 0;         // 読点: "、" and "，"
  bool ended = true;      // false: the text after a paragraph's last sentence end
};

struct SentenceSplit {
  std::vector<Sentence> sentences;
  std::vector<bool> quotedEnds;  // beside the ends given: true for an end inside brackets
};

// In reading order; the narrative and the quoted sentences of a line interleave by their ends.
// A sentence end right before "。" or "．" hands the sentence over to that one, as the
// paragraph statistics count; leading spaces are not part of a sentence.
//
// Text after the last end of a paragraph is a sentence too (a child forgot the 。), classed by
// the F5 ending it ends in, and quoted if it holds letters only inside brackets. Lines that are
// no paragraph of prose hold no such sentence:
// - a heading: a short line without a sentence end or 読点 before the first line that has an
//   end (the title, the class and the name); in a text without an end, the first line if a
//   line of text follows right below it;
// - a name line: a short line without an end, set off by several spaces at its start or
//   with a space between its parts (やまだ　はなこ);
// - verse: short lines without an end and with the same indentation, two or more in a row (a
//   poem's lines end without 。);
// - a closing word on a line of its own (おわり, おしまい).
SentenceSplit FindSentences(const std::vector<std::u32string>& lines,
                            const std::vector<analysis::SentenceEndPlace>& ends);

// The longest line, in counted characters, that may be a heading, a name line or verse.
inline constexpr long long kShortLine = 20;

}  // namespace report
