// The things a primary-school teacher corrects in a composition, found without a morphological
// analyser: each finding names the sentence and, for a word, where it stands.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/sentence_endings.h"
#include "report/sentences.h"
#include "report/word_lists.h"

namespace report {

enum class Check {
  LongSentence,       // longer than the limit of the grade
  ManyCommas,         // four or more 読点, not counting those of speech and of lists
  NoComma,            // no 読点 in a long sentence
  RepeatedEnding,     // three or more sentences in a row with the same ending: one per run
  RepeatedOpener,     // the opener of one of the two sentences before
  SpokenForm,         // ちょっと, すごく, 〜けど …
  DoubledExpression,  // 一番最初, 後で後悔 …
  RaDropping,         // 見れる, 来れる …
  MixedStyle,         // a sentence of the narrative's rarer style, plain among polite or back
  MissingPeriod,      // a paragraph's last sentence without its 。
  UnclosedQuote,      // a 「, 『 or （ never closed in its paragraph, or a closing one alone
};
inline constexpr int kCheckCount = 11;

struct CheckInfo {
  std::string_view key;    // for report.json and class.csv
  std::string_view title;  // Japanese, for the teacher
  bool wholeSentence;      // about the sentence rather than some of its characters
};
// In the order of Check.
extern const std::array<CheckInfo, kCheckCount> kChecks;

struct Finding {
  Check kind = Check::LongSentence;
  std::size_t sentence = 0;  // index into the sentences
  int line = 0;
  std::size_t begin = 0;  // the characters the finding is about: the word, or the sentence
  std::size_t length = 0;
  std::string detail;  // UTF-8: the word and its advice, or the count found
};

// How the narrative sentences end, as a teacher reads them: plain (〜た, 〜だ, 〜る, 〜う, 〜い …)
// or polite (〜です, 〜ます, 〜でした …), final particles (ね, よ, な, か …) set aside; what ends
// in a noun or an exclamation is neither. Quoted sentences are speech and left out.
struct NarrativeStyles {
  long long plain = 0;
  long long polite = 0;
  analysis::EndingStyle minority = analysis::EndingStyle::None;  // the rarer, when both occur
  bool Mixed() const { return plain > 0 && polite > 0; }
};
analysis::EndingStyle TeacherStyleOf(std::u32string_view sentence);
NarrativeStyles CountNarrativeStyles(const std::vector<std::u32string>& lines,
                                     const std::vector<Sentence>& sentences);

// The longest sentence, in characters, a child of `grade` is expected to write; without a grade
// the limit of grades 5 and 6.
long long SentenceLimit(std::optional<int> grade);
// A sentence of at least this many characters wants a 読点.
inline constexpr long long kCommaWantedLength = 30;
inline constexpr int kTooManyCommas = 4;
inline constexpr int kRepeatedEndingRun = 3;
// A 読点 after a segment this short, holding no particle at its end, may part the items of a
// list (りんご、みかん、ぶどう).
inline constexpr long long kListItemLength = 10;

// Checks the narrative sentences (the quoted ones are speech, and children write speech as it
// is spoken); `lines` are the composition's lines, as FindSentences was given them, and
// `minority` the rarer style of their narrative (CountNarrativeStyles), whose endings are marked.
std::vector<Finding> RunChecks(const std::vector<std::u32string>& lines,
                               const std::vector<Sentence>& sentences, const WordLists& lists,
                               std::optional<int> grade, analysis::EndingStyle minority);

}  // namespace report
