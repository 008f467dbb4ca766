#include "analysis/kanji_usage.h"

#include <numeric>
#include <string_view>

#include "analysis/characters.h"
#include "analysis/kanji_places.h"
#include "sjis/sjis.h"

namespace analysis {
namespace {

constexpr std::uint16_t kFirstTableCode = 0x2120;
constexpr std::uint16_t kFirstLevel1Kanji = 0x3021;
constexpr std::uint16_t kLastLevel1Kanji = 0x4F53;
constexpr std::uint16_t kLastBeforeLevel2 = 0x5020;
constexpr int kLastJisRow = 0x7E;

// Characters that take no place in the count: control bytes 0 to 13 (tab and line ends among
// them) and both spaces.
bool IsCounted(std::string_view character) {
  if (character.size() == 1) {
    const auto byte = static_cast<unsigned char>(character[0]);
    return byte > 13 && byte != ' ';
  }
  return character != kFullWidthSpace;
}

void CountCharacters(std::string_view line, KanjiUsage& usage) {
  for (std::size_t at = 0; at < line.size(); at = sjis::NextChar(line, at)) {
    const std::string_view character = sjis::CharAt(line, at);
    // A lead byte left alone at the end of the line is no character.
    if (character.size() == 1 && sjis::IsLeadByte(static_cast<unsigned char>(character[0]))) {
      continue;
    }
    if (IsCounted(character)) ++usage.N;
  }
}

}  // namespace

GradeLookupTable::GradeLookupTable(KanjiTable table)
    : grades_(kLastLevel1Kanji - kFirstTableCode + 1, 0) {
  const std::array<std::string_view, kGradeCount>& gradeKanji = GradeKanjiOf(table);
  for (int grade = 1; grade <= kGradeCount; ++grade) {
    const std::string_view kanji = gradeKanji[grade - 1];
    for (std::size_t at = 0; at < kanji.size(); at = sjis::NextChar(kanji, at)) {
      const std::uint16_t code = sjis::JisCode(static_cast<unsigned char>(kanji[at]),
                                               static_cast<unsigned char>(kanji[at + 1]));
      grades_[code - kFirstTableCode] = static_cast<std::uint8_t>(grade);
    }
  }
}

int GradeLookupTable::GradeOf(std::uint16_t jisCode) const {
  if (jisCode < kFirstTableCode || jisCode > kLastLevel1Kanji) return 0;
  return grades_[jisCode - kFirstTableCode];
}

// A code past the last JIS row (the user-defined area) is no kanji.
int KanjiClass(std::string_view character, const GradeLookupTable& table) {
  if (character.size() != 2) return -1;
  const std::uint16_t code = sjis::JisCode(static_cast<unsigned char>(character[0]),
                                           static_cast<unsigned char>(character[1]));
  if (code >= kFirstLevel1Kanji && code <= kLastLevel1Kanji) return table.GradeOf(code);
  if (code > kLastBeforeLevel2 && (code >> 8) <= kLastJisRow) return 7;
  return -1;
}

KanjiUsage CountKanjiUsage(const document::Document& document, KanjiTable table) {
  const GradeLookupTable grades(table);
  KanjiUsage usage;
  for (int line = 1; line <= document.LineCount; ++line) {
    CountCharacters(document.TextBuffer[line], usage);
  }
  // The kanji are counted where the class report finds them, so that both agree.
  for (const KanjiPlace& place : FindKanjiPlaces(document, grades)) ++usage.C[place.kanjiClass];
  usage.M = std::accumulate(usage.C.begin(), usage.C.end(), 0LL);
  if (usage.N != 0) usage.shareHundredths = usage.M * 10000 / usage.N;
  return usage;
}

KanjiVerdict JudgeKanjiShare(long long shareHundredths) {
  if (shareHundredths <= 1000) return KanjiVerdict::TooFew;
  if (shareHundredths <= 1500) return KanjiVerdict::AFewTooFew;
  if (shareHundredths > 3000) return KanjiVerdict::TooMany;
  return KanjiVerdict::JustRight;
}

}  // namespace analysis
