// Where every sentence end of a composition stands and which ending class it falls in.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "document/document.h"

namespace analysis {

struct SentenceEndPlace {
  int line = 0;            // text line 1 to LineCount
  std::size_t column = 0;  // its place in the line from 1, a character as SplitCharacters cuts it
  int endingClass = 0;     // index into kEndingClasses
};

// Every "。", "．", "？" and "！" of text lines 1 to LineCount, in reading order, with the class of
// the up to four characters before it.
std::vector<SentenceEndPlace> FindSentenceEnds(const document::Document& document);

// Calls `visit` for every place FindSentenceEnds gives, in the same order, without gathering
// them: the ending count tallies them as they come, by the same places as the class report.
void VisitSentenceEnds(const document::Document& document,
                       const std::function<void(const SentenceEndPlace&)>& visit);

}  // namespace analysis
