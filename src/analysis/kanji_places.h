// Where every kanji of a composition stands and which class it falls in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/kanji_usage.h"
#include "document/document.h"
#include "sjis/sjis.h"

namespace analysis {

struct KanjiPlace {
  int line = 0;            // text line 1 to LineCount
  std::size_t column = 0;  // its place in the line from 1, a character as SplitCharacters cuts it
  std::string_view character;  // its Shift-JIS bytes, inside the document
  int kanjiClass = 0;          // 0 to 7, the index of KanjiUsage::C it counts in
};

inline constexpr int kNoKanji = -1;

// The index of KanjiUsage::C a two-byte character counts in, kNoKanji for one that is none. A
// code past the last JIS row (the user-defined area) is no kanji.
inline int KanjiClass(unsigned char lead, unsigned char trail, const GradeLookupTable& table) {
  constexpr std::uint16_t kFirstLevel1Kanji = 0x3021;
  constexpr std::uint16_t kLastLevel1Kanji = 0x4F53;
  constexpr std::uint16_t kLastBeforeLevel2 = 0x5020;
  constexpr int kLastJisRow = 0x7E;
  constexpr int kBeyondTheGrades = 7;
  const std::uint16_t code = sjis::JisCode(lead, trail);
  if (code >= kFirstLevel1Kanji && code <= kLastLevel1Kanji) return table.GradeOf(code);
  if (code > kLastBeforeLevel2 && (code >> 8) <= kLastJisRow) return kBeyondTheGrades;
  return kNoKanji;
}

// Calls visit(line, column, character, kanjiClass) for every character of text lines 1 to
// LineCount in reading order, kanjiClass kNoKanji for a character that is no kanji. One walk
// over the bytes, nothing gathered: the kanji count runs it over the whole document and counts
// the kanji where FindKanjiPlaces finds them, so that the count and the class report agree.
template <typename Visit>
void VisitCharacters(const document::Document& document, const GradeLookupTable& table,
                     Visit visit) {
  for (int line = 1; line <= document.LineCount; ++line) {
    const std::string_view text = document.TextBuffer[line];
    std::size_t column = 0;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t length = sjis::CharLength(text, at);
      const int kanjiClass = length == 2
                                 ? KanjiClass(static_cast<unsigned char>(text[at]),
                                              static_cast<unsigned char>(text[at + 1]), table)
                                 : kNoKanji;
      visit(line, ++column, text.substr(at, length), kanjiClass);
      at += length;
    }
  }
}

// Every kanji of text lines 1 to LineCount, in reading order.
std::vector<KanjiPlace> FindKanjiPlaces(const document::Document& document,
                                        const GradeLookupTable& table);

}  // namespace analysis
