#include "analysis/sentence_end_places.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/characters.h"
#include "analysis/sentence_endings.h"
#include "sjis/message_text.h"

namespace analysis {
namespace {

constexpr int kOtherClass = kEndingClassCount - 1;
constexpr std::size_t kEndingLength = 4;  // characters before a sentence end

// The class endings as characters, each by its CharacterCode, made once per count.
class EndingTable {
 public:
  EndingTable() {
    for (const EndingClass& endingClass : kEndingClasses) {
      const std::string ending = sjis::MessageText(endingClass.ending);
      characters_.emplace_back();
      for (const std::string_view character : SplitCharacters(ending))
        characters_.back().push_back(CharacterCode(character));
    }
  }

  // The class whose ending is the longest one that `ending` ends in, character for character.
  // Every longer ending of a group ends in the group's one character and no two of a group end
  // alike, so this is the group of the last character refined by its longer endings.
  int Classify(std::span<const unsigned> ending) const {
    int best = kOtherClass;
    std::size_t bestLength = 0;
    for (int i = 0; i < kOtherClass; ++i) {
      const std::vector<unsigned>& candidate = characters_[i];
      if (candidate.size() > ending.size() || candidate.size() <= bestLength) continue;
      if (std::equal(candidate.rbegin(), candidate.rend(), ending.rbegin())) {
        best = i;
        bestLength = candidate.size();
      }
    }
    return best;
  }

 private:
  std::vector<std::vector<unsigned>> characters_;
};

}  // namespace

std::vector<SentenceEndPlace> FindSentenceEnds(const document::Document& document) {
  const EndingTable table;
  std::vector<SentenceEndPlace> ends;
  for (int line = 1; line <= document.LineCount; ++line) {
    // The characters before the current one, the last kEndingLength of them, oldest first.
    std::array<unsigned, kEndingLength> before{};
    std::size_t held = 0;
    std::size_t column = 0;
    const std::string_view text = document.TextBuffer[line];
    for (std::size_t at = 0; at < text.size(); at = sjis::NextChar(text, at)) {
      const std::string_view character = sjis::CharAt(text, at);
      ++column;
      if (IsSentenceEnd(character))
        ends.push_back({line, column, table.Classify(std::span(before).first(held))});
      if (held == kEndingLength) std::rotate(before.begin(), before.begin() + 1, before.end());
      before[held == kEndingLength ? held - 1 : held++] = CharacterCode(character);
    }
  }
  return ends;
}

}  // namespace analysis
