// Where every kanji of a composition stands and which class it falls in.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "analysis/kanji_usage.h"
#include "document/document.h"

namespace analysis {

struct KanjiPlace {
  int line = 0;            // text line 1 to LineCount
  std::size_t column = 0;  // its place in the line from 1, a character as SplitCharacters cuts it
  std::string_view character;  // its Shift-JIS bytes, inside the document
  int kanjiClass = 0;          // 0 to 7, the index of KanjiUsage::C it counts in
};

// Every kanji of text lines 1 to LineCount, in reading order.
std::vector<KanjiPlace> FindKanjiPlaces(const document::Document& document,
                                        const GradeLookupTable& table);

}  // namespace analysis
