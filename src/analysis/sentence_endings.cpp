#include "analysis/sentence_endings.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "analysis/characters.h"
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

void Tally(int endingClass, SentenceEndings& endings) {
  ++endings.counts[endingClass];
  switch (kEndingClasses[endingClass].style) {
    case EndingStyle::Plain:
      ++endings.plainTally;
      break;
    case EndingStyle::Polite:
      ++endings.politeTally;
      break;
    case EndingStyle::None:
      break;
  }
}

}  // namespace

SentenceEndings CountSentenceEndings(const document::Document& document) {
  const EndingTable table;
  SentenceEndings endings;
  for (int line = 1; line <= document.LineCount; ++line) {
    // The characters before the current one, the last kEndingLength of them, oldest first.
    std::array<unsigned, kEndingLength> before{};
    std::size_t held = 0;
    const std::string_view text = document.TextBuffer[line];
    for (std::size_t at = 0; at < text.size(); at = sjis::NextChar(text, at)) {
      const std::string_view character = sjis::CharAt(text, at);
      if (IsSentenceEnd(character)) Tally(table.Classify(std::span(before).first(held)), endings);
      if (held == kEndingLength) std::rotate(before.begin(), before.begin() + 1, before.end());
      before[held == kEndingLength ? held - 1 : held++] = CharacterCode(character);
    }
  }
  return endings;
}

}  // namespace analysis
