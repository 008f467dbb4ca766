// Every figure of one composition: those of F3, F4 and F5, taken from the same functions the
// screens take them from, and what the report adds to them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/kanji_places.h"
#include "analysis/kanji_usage.h"
#include "analysis/paragraph_counts.h"
#include "analysis/paragraph_lines.h"
#include "analysis/sentence_endings.h"
#include "report/checks.h"
#include "report/readability.h"
#include "report/sentences.h"
#include "report/word_lists.h"

namespace report {

struct KanjiOfClass {
  std::u32string kanji;   // each kanji once, in the order of its first use
  std::vector<int> uses;  // how often each was used
};

struct CompositionFigures {
  std::vector<std::u32string> lines;  // text lines 1 to LineCount
  // F3
  analysis::KanjiUsage kanji;
  analysis::KanjiVerdict kanjiVerdict = analysis::KanjiVerdict::TooFew;
  std::vector<analysis::KanjiPlace> kanjiPlaces;
  std::array<KanjiOfClass, std::tuple_size_v<decltype(analysis::KanjiUsage::C)>> kanjiByClass;
  long long aboveGrade = 0;  // uses of kanji not yet taught by the grade given, 0 without one
  // F4
  analysis::ParagraphStatistics paragraphs;
  std::vector<analysis::ParagraphLine>
      paragraphLines;  // beside paragraphs.paragraphs, index for index
  // F5, and the same split into narrative and quoted sentence ends
  analysis::SentenceEndings endings;
  analysis::SentenceEndings narrative;
  analysis::SentenceEndings quoted;
  std::vector<Sentence> sentences;
  analysis::EndingStyle minorityStyle = analysis::EndingStyle::None;  // of the narrative, if mixed
  NarrativeStyles teacher;  // the narrative as a teacher reads its style
  // what the report adds
  std::vector<Finding> findings;
  std::array<int, kCheckCount> findingCounts{};
  report::Readability readability;
  // As the manuscript layout draws the text on sheets of 20 lines of 20 squares: how many
  // sheets, and how many lines from the first to the last written.
  int manuscriptSheets = 0;
  int manuscriptLines = 0;
  double averageSentenceLength = 0;  // of the narrative sentences, characters
};

// True when the kanji of class `kanjiClass` (0 to 7) is not yet taught by the end of `grade`.
bool AboveGrade(int kanjiClass, int grade);

// The manuscript sheets are laid out for their count; given `drawings`, each is drawn into it
// too (as genko::ManuscriptSvgSheets draws them), so that they are laid out only once.
CompositionFigures AnalyseComposition(const document::Document& document,
                                      analysis::KanjiTable table, const WordLists& lists,
                                      std::optional<int> grade,
                                      std::vector<std::string>* drawings = nullptr);

}  // namespace report
