// The words the report's pages and files give the figures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/kanji_usage.h"
#include "analysis/sentence_endings.h"

namespace report {

// "少なすぎ", "少なめ", "ちょうどいい", "多すぎ"; "too_few", "a_few_too_few", "just_right",
// "too_many".
std::string_view KanjiVerdictName(analysis::KanjiVerdict verdict);
std::string_view KanjiVerdictKey(analysis::KanjiVerdict verdict);

// "まじっている" or "そろっている".
std::string_view StyleVerdictName(bool mixed);

// "ていねい", "ふつう", "" for the classes that mark neither.
std::string_view StyleName(analysis::EndingStyle style);

// The kanji lines of F3, in its order and under its names: grades 1 to 6, then the kanji not
// taught at primary school, which F3 counts with the very difficult ones among them, then the
// very difficult ones on their own.
struct KanjiLine {
  std::string name;  // "1年" to "6年", "小学校でならわないかん字", "その中でとても難しい漢字"
  std::vector<int> classes;  // the classes of KanjiUsage::C the line adds up
  long long Count(const analysis::KanjiUsage& usage) const;
};
const std::vector<KanjiLine>& KanjiLines();

// The ending class as the page shows it: its ending, or "その他".
std::string_view EndingClassName(int endingClass);

}  // namespace report
