// Where every sentence end of a composition stands and which ending class it falls in.
#pragma once

#include <cstddef>
#include <vector>

#include "document/document.h"

namespace analysis {

struct SentenceEndPlace {
  int Line = 0;            // text line 1 to LineCount
  std::size_t Column = 0;  // the end's index in the line, as SplitCharacters counts
  int EndingClass = 0;     // index into kEndingClasses
};

// Every "。", "．", "？" and "！" of text lines 1 to LineCount, in reading order, with the class of
// the up to four characters before it.
std::vector<SentenceEndPlace> FindSentenceEnds(const document::Document& document);

}  // namespace analysis
