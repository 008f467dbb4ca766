// The endings before every sentence end, sorted into 21 classes, and whether polite and plain
// endings are mixed.
#pragma once

#include <array>
#include <string_view>

#include "document/document.h"

namespace analysis {

enum class EndingStyle { None, Plain, Polite };

inline constexpr int kEndingClassCount = 21;

struct EndingClass {
  std::string_view ending;  // UTF-8; empty for the class of all other endings
  std::string_view label;   // UTF-8, nine columns wide
  EndingStyle style;
};

// In listing order; the last class, その他, takes every ending the others do not.
inline constexpr std::array<EndingClass, kEndingClassCount> kEndingClasses = {{
    {"い", "い      =", EndingStyle::None},         {"ない", "ない    =", EndingStyle::Plain},
    {"さい", "さい    =", EndingStyle::Polite},     {"う", "う      =", EndingStyle::None},
    {"でしょう", "でしょう=", EndingStyle::Polite}, {"ましょう", "ましょう=", EndingStyle::Polite},
    {"よう", "よう    =", EndingStyle::Plain},      {"ろう", "ろう    =", EndingStyle::Plain},
    {"す", "す      =", EndingStyle::None},         {"です", "です    =", EndingStyle::Polite},
    {"ます", "ます    =", EndingStyle::Polite},     {"た", "た      =", EndingStyle::None},
    {"でした", "でした  =", EndingStyle::Polite},   {"ました", "ました  =", EndingStyle::Polite},
    {"だ", "だ      =", EndingStyle::Plain},        {"る", "る      =", EndingStyle::Plain},
    {"である", "である  =", EndingStyle::Plain},    {"する", "する    =", EndingStyle::Plain},
    {"ん", "ん      =", EndingStyle::None},         {"ません", "ません  =", EndingStyle::Polite},
    {"", "その他  =", EndingStyle::None},
}};

struct SentenceEndings {
  std::array<long long, kEndingClassCount> counts{};  // in the order of kEndingClasses
  long long plainTally = 0;
  long long politeTally = 0;
  bool Mixed() const { return plainTally > 0 && politeTally > 0; }
};

// Counts one ending of the class at `endingClass` and its style.
void Tally(int endingClass, SentenceEndings& endings);

// Every "。", "．", "？" and "！" of text lines 1 to LineCount.
SentenceEndings CountSentenceEndings(const document::Document& document);

}  // namespace analysis
