#include "analysis/sentence_endings.h"

#include "analysis/sentence_end_places.h"

namespace analysis {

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

SentenceEndings CountSentenceEndings(const document::Document& document) {
  SentenceEndings endings;
  // The ends are classified where the class report finds them, so that both agree.
  VisitSentenceEnds(document,
                    [&endings](const SentenceEndPlace& end) { Tally(end.endingClass, endings); });
  return endings;
}

}  // namespace analysis
