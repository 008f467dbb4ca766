/*
 * Collects the kanji that VisitCharacters reports, in its order; the test is against kNoKanji and
 * not 0, because class 0 is a kanji too.
 */
#include "analysis/kanji_places.h"

namespace analysis {

std::vector<KanjiPlace> FindKanjiPlaces(const document::Document& document,
                                        const GradeLookupTable& table) {
  std::vector<KanjiPlace> places;
  VisitCharacters(document, table,
                  [&](int line, std::size_t column, std::string_view character, int kanjiClass) {
                    if (kanjiClass != kNoKanji)
                      places.push_back({line, column, character, kanjiClass});
                  });
  return places;
}

}  // namespace analysis
