#include "analysis/sentence_end_places.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "analysis/characters.h"
#include "analysis/sentence_endings.h"
#include "sjis/message_text.h"

namespace analysis {
namespace {

constexpr int kOtherClass = kEndingClassCount - 1;
constexpr std::size_t kEndingLength = 4;  // characters before a sentence end

// The class endings as characters, made once per count.
class EndingTable {
 public:
  EndingTable() {
    for (const EndingClass& endingClass : kEndingClasses) {
      texts_.push_back(sjis::MessageText(endingClass.ending));
    }
    for (const std::string& text : texts_) characters_.push_back(SplitCharacters(text));
  }
  // The characters point into the texts, so the table stays where it was made.
  EndingTable(const EndingTable&) = delete;
  EndingTable& operator=(const EndingTable&) = delete;

  // The class whose ending is the longest one that `ending` ends in, character for character.
  // Every longer ending of a group ends in the group's one character and no two of a group end
  // alike, so this is the group of the last character refined by its longer endings.
  int Classify(std::span<const std::string_view> ending) const {
    int best = kOtherClass;
    std::size_t bestLength = 0;
    for (int i = 0; i < kOtherClass; ++i) {
      const std::vector<std::string_view>& candidate = characters_[i];
      if (candidate.size() > ending.size() || candidate.size() <= bestLength) continue;
      if (std::equal(candidate.rbegin(), candidate.rend(), ending.rbegin())) {
        best = i;
        bestLength = candidate.size();
      }
    }
    return best;
  }

 private:
  std::vector<std::string> texts_;
  std::vector<std::vector<std::string_view>> characters_;
};

}  // namespace

std::vector<SentenceEndPlace> FindSentenceEnds(const document::Document& document) {
  const EndingTable table;
  std::vector<SentenceEndPlace> ends;
  for (int line = 1; line <= document.LineCount; ++line) {
    const std::vector<std::string_view> characters = SplitCharacters(document.TextBuffer[line]);
    for (std::size_t j = 0; j < characters.size(); ++j) {
      if (!IsSentenceEnd(characters[j])) continue;
      const std::size_t first = j > kEndingLength ? j - kEndingLength : 0;
      ends.push_back(
          {line, j + 1, table.Classify(std::span(characters).subspan(first, j - first))});
    }
  }
  return ends;
}

}  // namespace analysis
