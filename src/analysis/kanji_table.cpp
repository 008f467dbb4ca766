/*
 * Ties each table choice to its kanji and its year; apart from ParseKanjiTable, the functions test
 * for 2020 alone, so a further table would pass as 1989 until they name it.
 */
#include "analysis/kanji_table.h"

namespace analysis {

const std::array<std::string_view, kGradeCount>& GradeKanjiOf(KanjiTable table) {
  return table == KanjiTable::Year2020 ? kGradeKanji2020 : kGradeKanji;
}

std::optional<KanjiTable> ParseKanjiTable(std::string_view year) {
  if (year == "1989") return KanjiTable::Year1989;
  if (year == "2020") return KanjiTable::Year2020;
  return std::nullopt;
}

int KanjiTableYear(KanjiTable table) { return table == KanjiTable::Year2020 ? 2020 : 1989; }

KanjiTable KanjiTableOfYear(int year) {
  return year == 2020 ? KanjiTable::Year2020 : KanjiTable::Year1989;
}

}  // namespace analysis
