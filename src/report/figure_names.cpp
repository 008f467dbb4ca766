/*
 * Gives verdicts, styles, kanji lines and ending classes their wording, so that the pages and data
 * files use the same terms. Most lookups index a table by an enumeration's value or class number
 * without a range check, so table and enumeration must keep the same order.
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

long long KanjiLine::Count(const analysis::KanjiUsage& usage) const {
  long long count = 0;
  for (const int kanjiClass : classes) count += usage.C[kanjiClass];
  return count;
}

const std::vector<KanjiLine>& KanjiLines() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; C++ makes this first call safe from several threads.
  static const std::vector<KanjiLine> lines = [] {
    std::vector<KanjiLine> made;
    for (int grade = 1; grade <= 6; ++grade)
      made.push_back({std::to_string(grade) + "年", {grade}});
    // Class 7 is in both lines: the second is a part of the first, not an addition to it.
    made.push_back({"小学校でならわないかん字", {0, 7}});
    made.push_back({"その中でとても難しい漢字", {7}});
    return made;
  }();
  return lines;
}

std::string_view EndingClassName(int endingClass) {
  const std::string_view ending = analysis::kEndingClasses[endingClass].ending;
  return ending.empty() ? "その他" : ending;
}

}  // namespace report
