/*
 * Counts a document's characters and its kanji by class in a single walk, then derives the kanji
 * share and a verdict on it. CountKanjiUsage passes the shared grade lookup to VisitCharacters,
 * whose callback fills N and C independently of each other. M and the share are worked out only
 * after the walk, when both are complete.
 */
#include "analysis/kanji_usage.h"

#include <numeric>
#include <string_view>

#include "analysis/characters.h"
#include "analysis/kanji_places.h"
#include "sjis/sjis.h"

namespace analysis {
namespace {

// Control bytes 0 to 13 (tab and line ends among them) and both spaces take no place in the
// count; nor does a lead byte left alone at the end of the line, which is no character.
bool IsCounted(std::string_view character) {
  if (character.size() == 2) return FullWidthCode(character) != FullWidthCode(kFullWidthSpace);
  const auto byte = static_cast<unsigned char>(character[0]);
  return byte > 13 && byte != ' ' && !sjis::IsLeadByte(byte);
}

}  // namespace

// Every code starts at 0, so a level-1 kanji that no grade lists keeps 0 and is counted in C[0].
GradeLookupTable::GradeLookupTable(KanjiTable table) : grades_(kLastCode - kFirstCode + 1, 0) {
  const std::array<std::string_view, kGradeCount>& gradeKanji = GradeKanjiOf(table);
  for (int grade = 1; grade <= kGradeCount; ++grade) {
    const std::string_view kanji = gradeKanji[grade - 1];
    for (std::size_t at = 0; at < kanji.size(); at = sjis::NextChar(kanji, at)) {
      const std::uint16_t code = sjis::JisCode(static_cast<unsigned char>(kanji[at]),
                                               static_cast<unsigned char>(kanji[at + 1]));
      // The index relies on the grade tables holding only two-byte characters with codes from
      // kFirstCode to kLastCode.
      grades_[code - kFirstCode] = static_cast<std::uint8_t>(grade);
    }
  }
}

const GradeLookupTable& GradeLookupTableOf(KanjiTable table) {
  // Both lookups are built on the first call, whichever table is asked for, and the returned
  // reference stays valid afterwards.
  static const GradeLookupTable year1989(KanjiTable::Year1989);
  static const GradeLookupTable year2020(KanjiTable::Year2020);
  return table == KanjiTable::Year2020 ? year2020 : year1989;
}

KanjiUsage CountKanjiUsage(const document::Document& document, KanjiTable table) {
  KanjiUsage usage;
  VisitCharacters(document, GradeLookupTableOf(table),
                  [&usage](int, std::size_t, std::string_view character, int kanjiClass) {
                    usage.N += IsCounted(character);
                    if (kanjiClass != kNoKanji) ++usage.C[kanjiClass];
                  });
  usage.M = std::accumulate(usage.C.begin(), usage.C.end(), 0LL);
  // Multiplying before the whole-number division keeps two decimals: 1 kanji in 3 characters gives
  // 10000 / 3 = 3333, or 33.33 percent. With nothing counted the share stays 0.
  if (usage.N != 0) usage.shareHundredths = usage.M * 10000 / usage.N;
  return usage;
}

// Each limit belongs to the class below it: 1000 (10.00 percent) is still TooFew, 1500 AFewTooFew
// and 3000 JustRight, while 3001 is TooMany. An empty composition, with share 0, is TooFew.
KanjiVerdict JudgeKanjiShare(long long shareHundredths) {
  if (shareHundredths <= 1000) return KanjiVerdict::TooFew;
  if (shareHundredths <= 1500) return KanjiVerdict::AFewTooFew;
  if (shareHundredths > 3000) return KanjiVerdict::TooMany;
  return KanjiVerdict::JustRight;
}

}  // namespace analysis
