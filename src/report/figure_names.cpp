#include "report/figure_names.h"

namespace report {

std::string_view KanjiVerdictName(analysis::KanjiVerdict verdict) {
  switch (verdict) {
    case analysis::KanjiVerdict::TooFew:
      return "少なすぎ";
    case analysis::KanjiVerdict::AFewTooFew:
      return "少なめ";
    case analysis::KanjiVerdict::JustRight:
      return "ちょうどいい";
    case analysis::KanjiVerdict::TooMany:
      return "多すぎ";
  }
  return "";
}

std::string_view KanjiVerdictKey(analysis::KanjiVerdict verdict) {
  switch (verdict) {
    case analysis::KanjiVerdict::TooFew:
      return "too_few";
    case analysis::KanjiVerdict::AFewTooFew:
      return "a_few_too_few";
    case analysis::KanjiVerdict::JustRight:
      return "just_right";
    case analysis::KanjiVerdict::TooMany:
      return "too_many";
  }
  return "";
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

std::string KanjiClassName(int kanjiClass) {
  if (kanjiClass == 0) return "習わない漢字";
  if (kanjiClass == 7) return "とても難しい漢字";
  return std::to_string(kanjiClass) + "年";
}

std::string_view EndingClassName(int endingClass) {
  const std::string_view ending = analysis::kEndingClasses[endingClass].Ending;
  return ending.empty() ? "その他" : ending;
}

}  // namespace report
