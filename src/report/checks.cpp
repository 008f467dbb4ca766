#include "report/checks.h"

#include <algorithm>
#include <map>

#include "report/character_kinds.h"
#include "report/unicode_lines.h"

namespace report {

const std::array<CheckInfo, kCheckCount> kChecks = {{
    {"long_sentence", "長い文", true},
    {"many_commas", "読点（、）が多い文", true},
    {"no_comma", "読点（、）のない長い文", true},
    {"repeated_ending", "同じ文末のくり返し", true},
    {"repeated_opener", "同じ書き出しのくり返し", false},
    {"spoken_form", "話し言葉", false},
    {"doubled_expression", "重ね言葉", false},
    {"ra_dropping", "ら抜き言葉", false},
    {"mixed_style", "ふつうとていねいのまじった文末", true},
    {"missing_period", "句点（。）のない文", true},
    {"unclosed_quote", "閉じていないかぎかっこ", false},
}};

namespace {

using analysis::EndingStyle;

// After a verb stem, れ and one of these is the potential with ら dropped; れば (the conditional)
// and られる are right and never match.
constexpr std::u32string_view kRaDroppedEndings[] = {U"る",   U"ない",   U"なかった", U"なく",
                                                     U"ます", U"ません", U"ました",   U"た",
                                                     U"て",   U"そう",   U"ず",       U"れば"};
// The last kana of an ichidan verb's stem after its kanji (食べ, 起き, 考え, 信じ): a kanji, one of
// these and れ is the potential without ら. Godan potentials end in the e-row too (書け, 話せ):
// the list's exceptions name those. れ itself is left out, as 取れ or 入れ before れ is either.
constexpr std::u32string_view kIchidanStemEnds =
    U"いきぎしじちぢにひびぴみりえけげせぜてでねへべぺめ";
// Enough of a sentence's start to hold the longest opener and an exception around it.
constexpr std::size_t kOpenerReach = 12;
// What ends a clause rather than a list item; や and と join the items of a list (ブランコや、
// てつぼうや、), so they do not.
constexpr std::u32string_view kClauseEnds = U"はがをにへでもかねよのてたしばらりくず";
// The teacher's endings, compared after final particles are set aside.
constexpr std::u32string_view kPoliteEndings[] = {U"です",   U"ます",     U"でした",   U"ました",
                                                  U"ません", U"でしょう", U"ましょう", U"ください"};
constexpr std::u32string_view kPlainEndings = U"ただるういぬす";
// Greetings said the same to anyone: they end a sentence in neither style.
constexpr std::u32string_view kGreetings[] = {U"ありがとう", U"おめでとう",   U"おはよう",
                                              U"さようなら", U"ごめんなさい", U"ごめんね"};
constexpr std::u32string_view kFinalParticles = U"ねよなわぞさかの";
constexpr std::u32string_view kSentenceEnds = U"。．！？!? ";
constexpr std::u32string_view kExclamationMarks = U"！!";
constexpr std::u32string_view kDrawnOut = U"ー〜～";
constexpr long long kShortCry = 4;
constexpr std::u32string_view kTrailingMarks = U"。．！？!?…‥ー〜～っ ";
// A sentence that trails off on purpose, or ends in a half-width mark, wants no 。.
constexpr std::u32string_view kEndsWithoutPeriod = U"…‥―─!?";

// The last ending class, which the repeated-ending check leaves out.
int OtherClass() { return analysis::kEndingClassCount - 1; }

int ClassOfEnding(std::string_view ending) {
  for (int i = 0; i < OtherClass(); ++i) {
    if (analysis::kEndingClasses[i].ending == ending) return i;
  }
  return OtherClass();
}

// Runs of plain endings hear the last sound: 走った。転んだ。 is one ending, and so are いる。
// なる。する。 and ない。楽しい。; the polite endings stay apart (です, ます, でした …).
int RunClassOf(int endingClass) {
  static const std::array<std::pair<int, int>, 6> kHeardAs = {{
      {ClassOfEnding("だ"), ClassOfEnding("た")},
      {ClassOfEnding("する"), ClassOfEnding("る")},
      {ClassOfEnding("である"), ClassOfEnding("る")},
      {ClassOfEnding("ない"), ClassOfEnding("い")},
      {ClassOfEnding("よう"), ClassOfEnding("う")},
      {ClassOfEnding("ろう"), ClassOfEnding("う")},
  }};
  for (const auto& [heard, as] : kHeardAs) {
    if (endingClass == heard) return as;
  }
  return endingClass;
}

std::u32string_view SentenceText(const std::vector<std::u32string>& lines, const Sentence& s) {
  // The line number counts from 1 and s.end is the last character itself, hence the -1 and +1.
  // Making the view before substr matters: substr on the string would return a temporary and leave
  // the view dangling.
  return std::u32string_view(lines[s.line - 1]).substr(s.begin, s.end - s.begin + 1);
}

bool Holds(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// The text of a sentence outside brackets, as [begin, end) pieces in line indexes.
using Pieces = std::vector<std::pair<std::size_t, std::size_t>>;
Pieces NarrativePieces(std::u32string_view line, const Sentence& s) {
  Pieces pieces;
  int depth = 0;
  std::size_t begin = s.begin;
  for (std::size_t i = s.begin; i <= s.end; ++i) {
    if (IsOpeningBracket(line[i])) {
      if (depth++ == 0 && i > begin) pieces.emplace_back(begin, i);
    } else if (IsClosingBracket(line[i]) && depth > 0) {
      if (--depth == 0) begin = i + 1;
    }
  }
  if (depth == 0 && begin <= s.end) pieces.emplace_back(begin, s.end + 1);
  return pieces;
}

std::u32string NarrativeText(std::u32string_view line, const Pieces& pieces) {
  std::u32string text;
  for (const auto& [begin, end] : pieces) text += line.substr(begin, end - begin);
  return text;
}

// A segment between 読点 that may be an item of a list: short, a word without a particle after it.
bool IsListItem(std::u32string_view segment) {
  const long long length = CountedLength(segment);
  if (length == 0 || length > kListItemLength) return false;
  constexpr std::u32string_view kMarksOfItems = U"・()（）";  // (1)小麦粉、(2)牛乳
  for (const char32_t c : segment) {
    if (!IsLetter(c) && !Holds(kMarksOfItems, c)) return false;
  }
  return !Holds(kClauseEnds, segment.back());
}

// The 読点 of the narrative, outside speech, and of those the ones that do not part a list's
// items: one before an item that follows an item, or that ends a list begun by such a 読点.
struct Commas {
  int narrative = 0;
  int counted = 0;
};
Commas CountCommas(std::u32string_view narrative) {
  std::vector<std::u32string_view> segments;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < narrative.size(); ++i) {
    if (!IsComma(narrative[i])) continue;
    segments.push_back(narrative.substr(begin, i - begin));
    begin = i + 1;
  }
  segments.push_back(narrative.substr(begin));
  Commas commas;
  commas.narrative = static_cast<int>(segments.size()) - 1;
  bool listGoesOn = false;
  for (std::size_t k = 1; k < segments.size(); ++k) {
    const bool nextIsItem = k + 1 < segments.size() && IsListItem(segments[k]);
    listGoesOn = IsListItem(segments[k - 1]) && (nextIsItem || listGoesOn);
    if (!listGoesOn) ++commas.counted;
  }
  return commas;
}

std::string WordDetail(const ListedWord& word) {
  std::string detail = "「" + Utf8Of(word.word) + "」";
  if (!word.advice.empty()) detail += " → " + word.advice;
  return detail;
}

void FindListedWords(Check kind, const WordList& list, std::u32string_view line,
                     const Pieces& pieces, const Sentence& sentence, std::size_t index,
                     std::vector<Finding>& out) {
  for (const auto& [begin, end] : pieces) {
    for (const WordHit& hit : FindWords(list, line.substr(begin, end - begin))) {
      out.push_back(
          {kind, index, sentence.line, begin + hit.begin, hit.length, WordDetail(*hit.word)});
    }
  }
}

// Where a verb stem ends right before a れ of `piece`: a listed stem (見, 来, たべ), or a kanji
// with the last kana of an ichidan stem (調べ, 起き) that no exception of the list names.
std::vector<std::pair<std::size_t, std::size_t>> StemsBeforeRe(const WordList& stems,
                                                               std::u32string_view piece) {
  std::vector<std::pair<std::size_t, std::size_t>> found;  // begin, length
  for (std::size_t re = 1; re < piece.size(); ++re) {
    if (piece[re] != U'れ') continue;
    if (const WordHit listed = LongestWordEndingAt(stems, piece, re); listed.word != nullptr) {
      found.emplace_back(listed.begin, listed.length);
      continue;
    }
    if (re < 2 || !Holds(kIchidanStemEnds, piece[re - 1]) ||
        KindOf(piece[re - 2]) != CharacterKind::Kanji) {
      continue;
    }
    // The verb is its last kanji: 毎朝起きれない is 起きれない (着替え, of two, is listed).
    const std::size_t begin = re - 2;
    if (!CoveredByException(stems, piece, begin, re - begin)) found.emplace_back(begin, re - begin);
  }
  return found;
}

void FindRaDropping(const WordList& stems, std::u32string_view line, const Pieces& pieces,
                    const Sentence& sentence, std::size_t index, std::vector<Finding>& out) {
  for (const auto& [begin, end] : pieces) {
    const std::u32string_view piece = line.substr(begin, end - begin);
    for (const auto& [stemBegin, stemLength] : StemsBeforeRe(stems, piece)) {
      const std::u32string_view after = piece.substr(stemBegin + stemLength + 1);
      for (const std::u32string_view ending : kRaDroppedEndings) {
        if (after.substr(0, ending.size()) != ending) continue;
        const std::u32string stem(piece.substr(stemBegin, stemLength));
        out.push_back({Check::RaDropping, index, sentence.line, begin + stemBegin,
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

// Runs of three or more narrative sentences with one ending (その他 excepted), by the index of
// the sentence each begins with; speech neither counts nor breaks a run.
std::map<std::size_t, int> EndingRuns(const std::vector<Sentence>& sentences) {
  std::map<std::size_t, int> runs;
  std::size_t start = 0;
  int length = 0;
  int runClass = -1;
  const auto close = [&] {
    if (length >= kRepeatedEndingRun && runClass != OtherClass()) runs[start] = length;
  };
  for (std::size_t index = 0; index < sentences.size(); ++index) {
    if (sentences[index].quoted) continue;
    const int sentenceClass = RunClassOf(sentences[index].endingClass);
    if (sentenceClass == runClass) {
      ++length;
      continue;
    }
    close();
    start = index;
    length = 1;
    runClass = sentenceClass;
  }
  close();
  return runs;
}

std::size_t TrimmedLineEnd(std::u32string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == U' ' || line[end - 1] == U'\u3000')) --end;
  return end;
}

// The brackets a child opens and closes within a paragraph, each pair at the same place in the
// two strings.
constexpr std::u32string_view kOpeners = U"「『（";
constexpr std::u32string_view kClosers = U"」』）";

struct BracketProblem {
  std::size_t begin = 0;  // in the line
  std::size_t end = 0;    // one past the last character marked
  std::string detail;
};

std::string PairOf(std::size_t kind) {
  return Utf8Of(std::u32string{kOpeners[kind], kClosers[kind]});
}

// Per sentence, what is wrong with the brackets of its line: the first opening bracket never
// closed (marked to the line's end), and every closing one that closes nothing open, on its
// line or left open on the line before. A problem belongs to the first sentence of the line
// that ends at or after it.
std::multimap<std::size_t, BracketProblem> BracketProblems(const std::vector<std::u32string>& lines,
                                                           const std::vector<Sentence>& sentences) {
  std::multimap<std::size_t, BracketProblem> problems;
  std::size_t index = 0;
  std::vector<char32_t> carried;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::u32string& line = lines[l];
    const int lineNumber = static_cast<int>(l) + 1;
    while (index < sentences.size() && sentences[index].line < lineNumber) ++index;
    const auto sentenceAt = [&](std::size_t at) {
      std::size_t s = index;
      while (s + 1 < sentences.size() && sentences[s + 1].line == lineNumber &&
             sentences[s].end < at) {
        ++s;
      }
      return s;
    };
    std::vector<char32_t> leftOpen;  // the line before's brackets never closed there
    leftOpen.swap(carried);
    if (index == sentences.size() || sentences[index].line != lineNumber) continue;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (const std::size_t kind = kOpeners.find(line[i]); kind != std::u32string_view::npos) {
        open.push_back(i);
        continue;
      }
      const std::size_t kind = kClosers.find(line[i]);
      if (kind == std::u32string_view::npos) continue;
      if (!open.empty() && line[open.back()] == kOpeners[kind]) {
        open.pop_back();
        continue;
      }
      // Speech run on into the next line closes there: its 「 is the finding, not its 」.
      if (const auto earlier = std::find(leftOpen.begin(), leftOpen.end(), kOpeners[kind]);
          open.empty() && earlier != leftOpen.end()) {
        leftOpen.erase(earlier);
        continue;
      }
      problems.emplace(sentenceAt(i),
                       BracketProblem{i, i + 1, PairOf(kind) + "の始めがありません"});
    }
    for (const std::size_t at : open) carried.push_back(line[at]);
    if (open.empty()) continue;
    const std::size_t kind = kOpeners.find(line[open.front()]);
    problems.emplace(sentenceAt(open.front()), BracketProblem{open.front(), TrimmedLineEnd(line),
                                                              PairOf(kind) + "が閉じていません"});
  }
  return problems;
}

}  // namespace

EndingStyle TeacherStyleOf(std::u32string_view sentence) {
  std::u32string_view text = sentence;
  while (!text.empty() && Holds(kSentenceEnds, text.back())) text.remove_suffix(1);
  // やったー！, できた！: a cry, drawn out or of a word or two, in either style
  const bool exclaimed = text.size() < sentence.size() && Holds(kExclamationMarks, sentence.back());
  if (!text.empty() && Holds(kDrawnOut, text.back())) return EndingStyle::None;
  if (exclaimed && CountedLength(text) <= kShortCry) return EndingStyle::None;
  while (!text.empty() && Holds(kTrailingMarks, text.back())) text.remove_suffix(1);
  for (const std::u32string_view greeting : kGreetings) {
    if (text.size() >= greeting.size() && text.substr(text.size() - greeting.size()) == greeting) {
      return EndingStyle::None;
    }
  }
  // 〜といいな, 〜たいな, 〜かな: a wish or a wonder said to oneself, in either style
  const bool toOneself = !text.empty() && text.back() == U'な';
  for (int particles = 0; particles < 3 && text.size() > 1 && Holds(kFinalParticles, text.back());
       ++particles) {
    text.remove_suffix(1);
  }
  for (const std::u32string_view ending : kPoliteEndings) {
    if (text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending) {
      return EndingStyle::Polite;
    }
  }
  if (!toOneself && !text.empty() && Holds(kPlainEndings, text.back())) return EndingStyle::Plain;
  return EndingStyle::None;
}

NarrativeStyles CountNarrativeStyles(const std::vector<std::u32string>& lines,
                                     const std::vector<Sentence>& sentences) {
  NarrativeStyles styles;
  EndingStyle first = EndingStyle::None;
  for (const Sentence& s : sentences) {
    if (s.quoted) continue;
    const std::u32string_view line = lines[s.line - 1];
    const EndingStyle style = TeacherStyleOf(NarrativeText(line, NarrativePieces(line, s)));
    if (first == EndingStyle::None) first = style;
    if (style == EndingStyle::Plain) ++styles.plain;
    if (style == EndingStyle::Polite) ++styles.polite;
  }
  if (styles.Mixed()) {
    if (styles.plain != styles.polite) {
      styles.minority = styles.plain < styles.polite ? EndingStyle::Plain : EndingStyle::Polite;
    } else {
      styles.minority = first == EndingStyle::Plain ? EndingStyle::Polite : EndingStyle::Plain;
    }
  }
  return styles;
}

long long SentenceLimit(std::optional<int> grade) {
  if (grade && *grade <= 2) return 40;
  if (grade && *grade <= 4) return 50;
  return 60;
}

std::vector<Finding> RunChecks(const std::vector<std::u32string>& lines,
                               const std::vector<Sentence>& sentences, const WordLists& lists,
                               std::optional<int> grade, EndingStyle minority) {
  std::vector<Finding> findings;
  const long long limit = SentenceLimit(grade);
  const std::map<std::size_t, int> runs = EndingRuns(sentences);
  const std::multimap<std::size_t, BracketProblem> brackets = BracketProblems(lines, sentences);
  const ListedWord* openers[2] = {nullptr, nullptr};  // of the two sentences before
  for (std::size_t index = 0; index < sentences.size(); ++index) {
    const Sentence& s = sentences[index];
    const std::u32string_view line = lines[s.line - 1];
    for (auto [problem, last] = brackets.equal_range(index); problem != last; ++problem) {
      const BracketProblem& p = problem->second;
      findings.push_back({Check::UnclosedQuote, index, s.line, p.begin, p.end - p.begin, p.detail});
    }
    if (s.quoted) continue;
    const auto whole = [&](Check kind, std::string detail) {
      findings.push_back({kind, index, s.line, s.begin, s.end - s.begin + 1, std::move(detail)});
    };
    const Pieces pieces = NarrativePieces(line, s);
    const std::u32string narrative = NarrativeText(line, pieces);
    if (s.length > limit) {
      whole(Check::LongSentence,
            std::to_string(s.length) + "字（めやすは" + std::to_string(limit) + "字まで）");
    }
    const Commas commas = CountCommas(narrative);
    if (commas.counted >= kTooManyCommas) {
      whole(Check::ManyCommas, std::to_string(commas.counted) + "こ");
    }
    const long long narrativeLength = CountedLength(narrative);
    if (commas.narrative == 0 && narrativeLength >= kCommaWantedLength) {
      whole(Check::NoComma, std::to_string(narrativeLength) + "字");
    }
    if (const auto run = runs.find(index); run != runs.end()) {
      whole(Check::RepeatedEnding,
            "「" + std::string(analysis::kEndingClasses[RunClassOf(s.endingClass)].ending) +
                "」が" + std::to_string(run->second) + "回つづいています");
    }
    const ListedWord* opener = OpenerOf(lists.openers, SentenceText(lines, s));
    if (opener != nullptr && (opener == openers[0] || opener == openers[1])) {
      findings.push_back({Check::RepeatedOpener, index, s.line, s.begin, opener->word.size(),
                          WordDetail(*opener)});
    }
    openers[1] = openers[0];
    openers[0] = opener;
    FindListedWords(Check::SpokenForm, lists.spokenForms, line, pieces, s, index, findings);
    FindListedWords(Check::DoubledExpression, lists.doubledExpressions, line, pieces, s, index,
                    findings);
    FindRaDropping(lists.raDroppingVerbs, line, pieces, s, index, findings);
    if (minority != EndingStyle::None && TeacherStyleOf(narrative) == minority) {
      whole(Check::MixedStyle, minority == EndingStyle::Plain
                                   ? "ていねいな文末（です・ます）の中の、ふつうの文末"
                                   : "ふつうの文末（だ・である）の中の、ていねいな文末");
    }
    if (!s.ended && !Holds(kEndsWithoutPeriod, line[s.end])) {
      whole(Check::MissingPeriod, "文の終わりに「。」がありません");
    }
  }
  return findings;
}

}  // namespace report
