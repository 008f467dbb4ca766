/*
 * Goes through the sentences once, in order, and collects what a teacher might mark. Length,
 * commas and endings are judged from figures already stored in each Sentence, while the word
 * checks search the line's text outside brackets. Repeated endings and openers depend on the
 * sentences before, so RunChecks carries a run counter and the last two openers along. Findings
 * come out grouped by sentence, with positions that index the composition's line.
 */
#include "report/checks.h"

#include "analysis/sentence_endings.h"
#include "report/unicode_lines.h"

namespace report {

// A Check's value is its index here, so a new check needs its row at the same place and
// kCheckCount raised; a row too few would leave an entry with empty texts.
const std::array<CheckInfo, kCheckCount> kChecks = {{
    {"long_sentence", "長い文"},
    {"many_commas", "読点（、）が多い文"},
    {"no_comma", "読点（、）のない長い文"},
    {"repeated_ending", "同じ文末のくり返し"},
    {"repeated_opener", "同じ書き出しのくり返し"},
    {"spoken_form", "話し言葉"},
    {"doubled_expression", "重ね言葉"},
    {"ra_dropping", "ら抜き言葉"},
}};

namespace {

// After a verb stem, れ and one of these is the potential with ら dropped; れば (the conditional)
// and られる are right and never match.
constexpr std::u32string_view kRaDroppedEndings[] = {
    U"る", U"ない", U"なかった", U"なくて", U"ます", U"ません", U"ました", U"た", U"て"};
// Enough of a sentence's start to hold the longest opener and an exception around it.
constexpr std::size_t kOpenerReach = 12;

// The last ending class, which the repeated-ending check leaves out.
int OtherClass() { return analysis::kEndingClassCount - 1; }

std::u32string_view SentenceText(const std::vector<std::u32string>& lines, const Sentence& s) {
  // The line number counts from 1 and s.end is the last character itself, hence the -1 and +1.
  // Making the view before substr matters: substr on the string would return a temporary and leave
  // the view dangling.
  return std::u32string_view(lines[s.line - 1]).substr(s.begin, s.end - s.begin + 1);
}

// The text of the sentence outside brackets, as [begin, end) pieces in line indexes.
std::vector<std::pair<std::size_t, std::size_t>> NarrativePieces(std::u32string_view line,
                                                                 const Sentence& s) {
  // For ぼくは「うん」と言った。 the pieces are [0, 3) and [7, 12). Depth keeps a quote inside a quote from
  // ending the outer one. A closing bracket with no opening one is ignored; an opening one that is
  // never closed drops the rest of the sentence.
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
  int depth = 0;
  std::size_t begin = s.begin;
  for (std::size_t i = s.begin; i <= s.end; ++i) {
    if (line[i] == U'「' || line[i] == U'『') {
      if (depth++ == 0 && i > begin) pieces.emplace_back(begin, i);
    } else if ((line[i] == U'」' || line[i] == U'』') && depth > 0) {
      if (--depth == 0) begin = i + 1;
    }
  }
  if (depth == 0 && begin <= s.end) pieces.emplace_back(begin, s.end + 1);
  return pieces;
}

std::string WordDetail(const ListedWord& word) {
  std::string detail = "「" + Utf8Of(word.word) + "」";
  if (!word.advice.empty()) detail += " → " + word.advice;
  return detail;
}

void FindListedWords(Check kind, const WordList& list, const std::vector<std::u32string>& lines,
                     const Sentence& sentence, std::size_t index, std::vector<Finding>& out) {
  const std::u32string_view line = lines[sentence.line - 1];
  for (const auto& [begin, end] : NarrativePieces(line, sentence)) {
    // Each piece is searched by itself, so no word is matched across a quotation; adding begin
    // turns a position in the piece back into one in the line.
    for (const WordHit& hit : FindWords(list, line.substr(begin, end - begin))) {
      out.push_back(
          {kind, index, sentence.line, begin + hit.begin, hit.length, WordDetail(*hit.word)});
    }
  }
}

void FindRaDropping(const WordList& stems, const std::vector<std::u32string>& lines,
                    const Sentence& sentence, std::size_t index, std::vector<Finding>& out) {
  const std::u32string_view line = lines[sentence.line - 1];
  for (const auto& [begin, end] : NarrativePieces(line, sentence)) {
    const std::u32string_view piece = line.substr(begin, end - begin);
    for (const WordHit& hit : FindWords(stems, piece)) {
      const std::u32string_view after = piece.substr(hit.begin + hit.length);
      if (after.empty() || after.front() != U'れ') continue;
      for (const std::u32string_view ending : kRaDroppedEndings) {
        if (after.substr(1, ending.size()) != ending) continue;
        const std::u32string& stem = hit.word->word;
        // For 見れない the stem 見, れ and ない give a length of 4 and the advice 見られない. No listed ending
        // is the beginning of another, so one match settles it.
        out.push_back({Check::RaDropping, index, sentence.line, begin + hit.begin,
                       stem.size() + 1 + ending.size(),
                       "「" + Utf8Of(stem + U"れ" + std::u32string(ending)) + "」 → " +
                           Utf8Of(stem + U"られ" + std::u32string(ending))});
        break;
      }
    }
  }
}

// The listed opener the sentence begins with, if any.
const ListedWord* OpenerOf(const WordList& openers, std::u32string_view text) {
  const std::vector<WordHit> hits = FindWords(openers, text.substr(0, kOpenerReach));
  // A listed word further into the sentence is no opener, so only a hit at position 0 counts. The
  // pointer leads into the list and serves as the opener's identity when sentences are compared.
  return !hits.empty() && hits.front().begin == 0 ? hits.front().word : nullptr;
}

}  // namespace

long long SentenceLimit(std::optional<int> grade) {
  if (grade && *grade <= 2) return 40;
  if (grade && *grade <= 4) return 50;
  return 60;
}

std::vector<Finding> RunChecks(const std::vector<std::u32string>& lines,
                               const std::vector<Sentence>& sentences, const WordLists& lists,
                               std::optional<int> grade) {
  std::vector<Finding> findings;
  const long long limit = SentenceLimit(grade);
  int run = 0;  // narrative sentences in a row with the ending of this one
  int previousClass = -1;
  const ListedWord* openers[2] = {nullptr, nullptr};  // of the two sentences before
  for (std::size_t index = 0; index < sentences.size(); ++index) {
    const Sentence& s = sentences[index];
    // Skipped before any state is touched: speech between two narrative sentences neither breaks a
    // run of endings nor pushes an opener out of reach. index still counts it, as it refers to the
    // full list.
    if (s.quoted) continue;
    const auto whole = [&](Check kind, std::string detail) {
      findings.push_back({kind, index, s.line, s.begin, s.end - s.begin + 1, std::move(detail)});
    };
    // A sentence exactly at the limit passes: in grade 2, 40 characters are fine and 41 are
    // reported.
    if (s.length > limit) {
      whole(Check::LongSentence,
            std::to_string(s.length) + "字（めやすは" + std::to_string(limit) + "字まで）");
    }
    if (s.commas >= kTooManyCommas) whole(Check::ManyCommas, std::to_string(s.commas) + "こ");
    if (s.commas == 0 && s.length >= kCommaWantedLength) {
      whole(Check::NoComma, std::to_string(s.length) + "字");
    }
    run = s.endingClass == previousClass ? run + 1 : 1;
    previousClass = s.endingClass;
    // Every sentence from the third on is reported, so four in a row give two findings, with
    // counts 3 and 4.
    if (run >= kRepeatedEndingRun && s.endingClass != OtherClass()) {
      whole(Check::RepeatedEnding, "「" +
                                       std::string(analysis::kEndingClasses[s.endingClass].ending) +
                                       "」が" + std::to_string(run) + "回つづいています");
    }
    const ListedWord* opener = OpenerOf(lists.openers, SentenceText(lines, s));
    // The null test keeps two sentences without a listed opener from counting as a repeat.
    if (opener != nullptr && (opener == openers[0] || opener == openers[1])) {
      findings.push_back({Check::RepeatedOpener, index, s.line, s.begin, opener->word.size(),
                          WordDetail(*opener)});
    }
    // Shifted even when this sentence has no listed opener, so the reach is two narrative
    // sentences and not two openers.
    openers[1] = openers[0];
    openers[0] = opener;
    FindListedWords(Check::SpokenForm, lists.spokenForms, lines, s, index, findings);
    FindListedWords(Check::DoubledExpression, lists.doubledExpressions, lines, s, index, findings);
    FindRaDropping(lists.raDroppingVerbs, lines, s, index, findings);
  }
  return findings;
}

}  // namespace report
