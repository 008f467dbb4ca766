/*
 * Turns verdicts, styles and class numbers from the analysis into the teacher's words, and kanji
 * verdicts also into keys for other programs. Numbers used as table indices are not range-checked,
 * so callers must pass valid ones.
 */
#include "report/figure_names.h"

namespace report {

namespace {

// In the order of KanjiVerdict: the teacher's word, then the key for other programs.
constexpr std::string_view kVerdictNames[][2] = {{"少なすぎ", "too_few"},
                                                 {"少なめ", "a_few_too_few"},
                                                 {"ちょうどいい", "just_right"},
                                                 {"多すぎ", "too_many"}};

}  // namespace

// The enum value picks the row, so a new verdict needs its row at the same position.
std::string_view KanjiVerdictName(analysis::KanjiVerdict verdict) {
  return kVerdictNames[static_cast<int>(verdict)][0];
}

std::string_view KanjiVerdictKey(analysis::KanjiVerdict verdict) {
  return kVerdictNames[static_cast<int>(verdict)][1];
}

std::string_view StyleVerdictName(bool mixed) { return mixed ? "まじっている" : "そろっている"; }

std::string_view StyleName(analysis::EndingStyle style) {
  switch (style) {
    case analysis::EndingStyle::Polite:
      return "ていねい";
    case analysis::EndingStyle::Plain:
      return "ふつう";
    case analysis::EndingStyle::None:
      break;
  }
  return "";
}

// Anything but 0 and 7 is printed as a grade: 3 gives "3年".
std::string KanjiClassName(int kanjiClass) {
  if (kanjiClass == 0) return "習わない漢字";
  if (kanjiClass == 7) return "とても難しい漢字";
  return std::to_string(kanjiClass) + "年";
}

// The class without an ending of its own is shown as "その他".
std::string_view EndingClassName(int endingClass) {
  const std::string_view ending = analysis::kEndingClasses[endingClass].ending;
  return ending.empty() ? "その他" : ending;
}

}  // namespace report
