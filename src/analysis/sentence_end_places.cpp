#include "analysis/sentence_end_places.h"

#include <array>
#include <cstdint>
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
constexpr int kCodeBits = 16;             // a CharacterCode fits in 16 bits

// The up to kEndingLength characters before a place, by their CharacterCode, packed into one
// number with the latest in the lowest bits: a character joins with a shift, and an ending is
// matched with one masked compare instead of a walk over an array at every character.
struct RecentCharacters {
  std::uint64_t codes = 0;
  std::size_t held = 0;

  void Add(unsigned code) {
    codes = codes << kCodeBits | code;
    if (held < kEndingLength) ++held;
  }
};

// The class endings, each as the RecentCharacters it matches, made once per count.
class EndingTable {
 public:
  EndingTable() {
    for (int i = 0; i < kOtherClass; ++i) {
      const std::string ending = sjis::MessageText(kEndingClasses[i].ending);
      Ending& packed = endings_[i];
      for (std::size_t at = 0; at < ending.size(); at = sjis::NextChar(ending, at)) {
        packed.codes = packed.codes << kCodeBits | CharacterCode(sjis::CharAt(ending, at));
        packed.mask = packed.mask << kCodeBits | ((1U << kCodeBits) - 1);
        ++packed.length;
      }
    }
  }

  // The class whose ending is the longest one that `recent` ends in, character for character.
  // Every longer ending of a group ends in the group's one character and no two of a group end
  // alike, so this is the group of the last character refined by its longer endings.
  int Classify(const RecentCharacters& recent) const {
    int best = kOtherClass;
    std::size_t bestLength = 0;
    for (int i = 0; i < kOtherClass; ++i) {
      const Ending& candidate = endings_[i];
      if (candidate.length > recent.held || candidate.length <= bestLength) continue;
      if ((recent.codes & candidate.mask) == candidate.codes) {
        best = i;
        bestLength = candidate.length;
      }
    }
    return best;
  }

 private:
  struct Ending {
    std::uint64_t codes = 0;
    std::uint64_t mask = 0;
    std::size_t length = 0;
  };
  std::array<Ending, kOtherClass> endings_;
};

}  // namespace

void VisitSentenceEnds(const document::Document& document,
                       const std::function<void(const SentenceEndPlace&)>& visit) {
  const EndingTable table;
  for (int line = 1; line <= document.LineCount; ++line) {
    RecentCharacters before;
    std::size_t column = 0;
    const std::string_view text = document.TextBuffer[line];
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t length = sjis::CharLength(text, at);
      const unsigned code = CharacterCode(text.substr(at, length));
      ++column;
      if (IsSentenceEndCode(code)) visit({line, column, table.Classify(before)});
      before.Add(code);
      at += length;
    }
  }
}

std::vector<SentenceEndPlace> FindSentenceEnds(const document::Document& document) {
  std::vector<SentenceEndPlace> ends;
  VisitSentenceEnds(document, [&ends](const SentenceEndPlace& end) { ends.push_back(end); });
  return ends;
}

}  // namespace analysis
