/*
 * Works out all the figures of one composition. AnalyseComposition first makes the Unicode lines,
 * which the kanji lists, sentences, checks and readability all read, and then fills the rest in
 * the order one part needs another: kanji places before kanji lists, sentence ends before
 * sentences, tallies before the minority style, and the teacher's styles before the checks.
 */
#include "report/composition_figures.h"

#include <utility>

#include "analysis/sentence_end_places.h"
#include "genko/manuscript_svg.h"
#include "report/unicode_lines.h"

namespace report {
namespace {

// Places count lines and columns from 1, hence the two subtractions. A kanji's position in kanji
// is also that of its count in uses: 山川山, all of one class, gives 山川 with 2 and 1.
void ListKanji(CompositionFigures& figures) {
  for (const analysis::KanjiPlace& place : figures.kanjiPlaces) {
    KanjiOfClass& list = figures.kanjiByClass[place.kanjiClass];
    const char32_t kanji = figures.lines[place.line - 1][place.column - 1];
    const std::size_t at = list.kanji.find(kanji);
    if (at == std::u32string::npos) {
      list.kanji += kanji;
      list.uses.push_back(1);
    } else {
      ++list.uses[at];
    }
  }
}

// The narrative style that has fewer ends; on a tie the one the narrative does not begin with.
analysis::EndingStyle Minority(const CompositionFigures& figures) {
  if (!figures.narrative.Mixed()) return analysis::EndingStyle::None;
  if (figures.narrative.plainTally != figures.narrative.politeTally) {
    return figures.narrative.plainTally < figures.narrative.politeTally
               ? analysis::EndingStyle::Plain
               : analysis::EndingStyle::Polite;
  }
  // Only a tie comes this far. The first narrative sentence that has a style settles it: with two
  // ends of each style and a plain one first, the answer is Polite.
  for (const Sentence& s : figures.sentences) {
    const analysis::EndingStyle style = analysis::kEndingClasses[s.endingClass].style;
    if (!s.quoted && style == analysis::EndingStyle::Plain) return analysis::EndingStyle::Polite;
    if (!s.quoted && style == analysis::EndingStyle::Polite) return analysis::EndingStyle::Plain;
  }
  return analysis::EndingStyle::None;
}

}  // namespace

// Classes 0 and 7 are above whatever the grade; for grade 3, classes 1 to 3 are taught and 4 to 6
// are not.
bool AboveGrade(int kanjiClass, int grade) {
  return kanjiClass == 0 || kanjiClass == 7 || kanjiClass > grade;
}

CompositionFigures AnalyseComposition(const document::Document& document,
                                      analysis::KanjiTable table, const WordLists& lists,
                                      std::optional<int> grade,
                                      std::vector<std::string>* drawings) {
  CompositionFigures figures;
  figures.lines = UnicodeLines(document);

  figures.kanji = analysis::CountKanjiUsage(document, table);
  figures.kanjiVerdict = analysis::JudgeKanjiShare(figures.kanji.shareHundredths);
  figures.kanjiPlaces = analysis::FindKanjiPlaces(document, analysis::GradeLookupTableOf(table));
  ListKanji(figures);
  if (grade) {
    for (const analysis::KanjiPlace& place : figures.kanjiPlaces) {
      if (AboveGrade(place.kanjiClass, *grade)) ++figures.aboveGrade;
    }
  }

  figures.paragraphs = analysis::CountParagraphs(document);
  figures.paragraphLines = analysis::FindParagraphLines(document);

  figures.endings = analysis::CountSentenceEndings(document);
  const std::vector<analysis::SentenceEndPlace> ends = analysis::FindSentenceEnds(document);
  SentenceSplit split = FindSentences(figures.lines, ends);
  figures.sentences = std::move(split.sentences);
  // Every end counts once, as F5 counts it, towards the narrative or the quoted tally.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    // quotedEnds must match ends index for index. The tallies are complete only after this loop,
    // and Minority below relies on them.
    analysis::Tally(ends[i].endingClass, split.quotedEnds[i] ? figures.quoted : figures.narrative);
  }
  figures.minorityStyle = Minority(figures);
  figures.teacher = CountNarrativeStyles(figures.lines, figures.sentences);

  figures.findings =
      RunChecks(figures.lines, figures.sentences, lists, grade, figures.teacher.minority);
  for (const Finding& finding : figures.findings)
    ++figures.findingCounts[static_cast<int>(finding.kind)];
  figures.readability = ScoreReadability(figures.lines);
  // Both calls lay out the same document with the same settings, so the counts do not depend on
  // whether drawings are wanted; without them each sheet is dropped as it comes.
  const genko::SheetsLaidOut sheets =
      drawings != nullptr
          ? genko::DrawSvgSheets(document, {},
                                 [drawings](const std::string& svg) { drawings->push_back(svg); })
          : genko::LayOutSheets(document, {}, [](const genko::Sheet&) {});
  figures.manuscriptSheets = sheets.sheets;
  figures.manuscriptLines = sheets.linesWritten;
  long long narrative = 0;
  long long characters = 0;
  for (const Sentence& s : figures.sentences) {
    if (s.quoted) continue;
    ++narrative;
    characters += s.length;
  }
  // Without a narrative sentence the average stays 0 and nothing is divided. Sentences of 10 and
  // 15 characters give 12.5.
  if (narrative > 0) figures.averageSentenceLength = static_cast<double>(characters) / narrative;
  return figures;
}

}  // namespace report
