// The words the report's pages and files give the figures.
#pragma once

#include <string>
#include <string_view>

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

// Class 0 to 7 of KanjiUsage::C: "1年" to "6年", "習わない漢字", "とても難しい漢字".
std::string KanjiClassName(int kanjiClass);

// The ending class as the page shows it: its ending, or "その他".
std::string_view EndingClassName(int endingClass);

}  // namespace report
