#include "report/composition_figures.h"

#include <utility>

#include "analysis/sentence_end_places.h"
#include "report/unicode_lines.h"

namespace report {
namespace {

constexpr long long kSquaresPerRow = 20;

void ListKanji(CompositionFigures& figures) {
  for (const analysis::KanjiPlace& place : figures.KanjiPlaces) {
    KanjiOfClass& list = figures.KanjiByClass[place.Class];
    const char32_t kanji = figures.Lines[place.Line - 1][place.Column];
    const std::size_t at = list.Kanji.find(kanji);
    if (at == std::u32string::npos) {
      list.Kanji += kanji;
      list.Uses.push_back(1);
    } else {
      ++list.Uses[at];
    }
  }
}

// The narrative style that has fewer ends; on a tie the one the narrative does not begin with.
analysis::EndingStyle Minority(const CompositionFigures& figures) {
  if (!figures.Narrative.Mixed()) return analysis::EndingStyle::None;
  if (figures.Narrative.PlainTally != figures.Narrative.PoliteTally) {
    return figures.Narrative.PlainTally < figures.Narrative.PoliteTally
               ? analysis::EndingStyle::Plain
               : analysis::EndingStyle::Polite;
  }
  for (const Sentence& s : figures.Sentences) {
    const analysis::EndingStyle style = analysis::kEndingClasses[s.EndingClass].Style;
    if (!s.Quoted && style == analysis::EndingStyle::Plain) return analysis::EndingStyle::Polite;
    if (!s.Quoted && style == analysis::EndingStyle::Polite) return analysis::EndingStyle::Plain;
  }
  return analysis::EndingStyle::None;
}

// Every line holding a character starts a new row, as a paragraph does on manuscript paper,
// and takes as many rows as its characters fill, one square each.
long long ManuscriptRows(const std::vector<std::u32string>& lines) {
  long long rows = 0;
  for (const std::u32string& line : lines) {
    const auto squares = static_cast<long long>(line.size());
    rows += (squares + kSquaresPerRow - 1) / kSquaresPerRow;
  }
  return rows;
}

}  // namespace

bool AboveGrade(int kanjiClass, int grade) {
  return kanjiClass == 0 || kanjiClass == 7 || kanjiClass > grade;
}

CompositionFigures AnalyseComposition(const document::Document& document,
                                      analysis::KanjiTable table, const WordLists& lists,
                                      std::optional<int> grade) {
  CompositionFigures figures;
  figures.Lines = UnicodeLines(document);

  figures.Kanji = analysis::CountKanjiUsage(document, table);
  figures.KanjiVerdict = analysis::JudgeKanjiShare(figures.Kanji.ShareHundredths);
  figures.KanjiPlaces = analysis::FindKanjiPlaces(document, analysis::GradeLookupTable(table));
  ListKanji(figures);
  if (grade) {
    for (const analysis::KanjiPlace& place : figures.KanjiPlaces) {
      if (AboveGrade(place.Class, *grade)) ++figures.AboveGrade;
    }
  }

  figures.Paragraphs = analysis::CountParagraphs(document);
  figures.ParagraphLines = analysis::FindParagraphLines(document);

  figures.Endings = analysis::CountSentenceEndings(document);
  const std::vector<analysis::SentenceEndPlace> ends = analysis::FindSentenceEnds(document);
  SentenceSplit split = FindSentences(figures.Lines, ends);
  figures.Sentences = std::move(split.Sentences);
  // Every end counts once, as F5 counts it, towards the narrative or the quoted tally.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    analysis::Tally(ends[i].EndingClass, split.QuotedEnds[i] ? figures.Quoted : figures.Narrative);
  }
  figures.MinorityStyle = Minority(figures);

  figures.Findings = RunChecks(figures.Lines, figures.Sentences, lists, grade);
  for (const Finding& finding : figures.Findings)
    ++figures.FindingCounts[static_cast<int>(finding.Kind)];
  figures.Readability = ScoreReadability(figures.Lines);
  figures.ManuscriptRows = ManuscriptRows(figures.Lines);
  long long narrative = 0;
  long long characters = 0;
  for (const Sentence& s : figures.Sentences) {
    if (s.Quoted) continue;
    ++narrative;
    characters += s.Length;
  }
  if (narrative > 0) figures.AverageSentenceLength = static_cast<double>(characters) / narrative;
  return figures;
}

}  // namespace report
