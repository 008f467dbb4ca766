// How many kanji a composition uses, by school grade, and what share of its characters they are.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/kanji_table.h"
#include "document/document.h"

namespace analysis {

// The grade (1 to 6) of every JIS X 0208 code from 0x2120 to 0x4F53, 0 where the code is not a
// grade kanji of the table.
class GradeLookupTable {
 public:
  explicit GradeLookupTable(KanjiTable table = KanjiTable::Year1989);
  // 0 for a code outside the table. Inline: the kanji count asks it for every kanji.
  int GradeOf(std::uint16_t jisCode) const {
    if (jisCode < kFirstCode || jisCode > kLastCode) return 0;
    return grades_[jisCode - kFirstCode];
  }

 private:
  static constexpr std::uint16_t kFirstCode = 0x2120;
  static constexpr std::uint16_t kLastCode = 0x4F53;  // the last level-1 kanji
  std::vector<std::uint8_t> grades_;
};

// The lookup of `table`, made once and shared, as a class report asks it twice for every
// composition.
const GradeLookupTable& GradeLookupTableOf(KanjiTable table);

inline constexpr int kKanjiClassCount = 8;

struct KanjiUsage {
  long long N = 0;  // characters counted
  // C[0]: level-1 kanji taught at no grade; C[1] to C[6]: kanji of grades 1 to 6;
  // C[7]: characters above JIS 0x5020 (the level-2 kanji and after).
  std::array<long long, kKanjiClassCount> C{};
  long long M = 0;                // kanji used, C[0] + ... + C[7]
  long long shareHundredths = 0;  // P x 100: the kanji share in percent, cut to two decimals
  double P() const { return static_cast<double>(shareHundredths) / 100; }
};

enum class KanjiVerdict { TooFew, AFewTooFew, JustRight, TooMany };

// Counts text lines 1 to LineCount by the grades of `table`.
KanjiUsage CountKanjiUsage(const document::Document& document,
                           KanjiTable table = KanjiTable::Year1989);

KanjiVerdict JudgeKanjiShare(long long shareHundredths);

}  // namespace analysis
