#include "analysis/kanji_places.h"

#include "analysis/characters.h"

namespace analysis {

std::vector<KanjiPlace> FindKanjiPlaces(const document::Document& document,
                                        const GradeLookupTable& table) {
  std::vector<KanjiPlace> places;
  for (int line = 1; line <= document.LineCount; ++line) {
    const std::vector<std::string_view> characters = SplitCharacters(document.TextBuffer[line]);
    for (std::size_t column = 0; column < characters.size(); ++column) {
      const int kanjiClass = KanjiClass(characters[column], table);
      if (kanjiClass >= 0) places.push_back({line, column + 1, characters[column], kanjiClass});
    }
  }
  return places;
}

}  // namespace analysis
