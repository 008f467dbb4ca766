// The two grade kanji tables a kanji count can go by.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "analysis/grade_kanji.h"

namespace analysis {

// Year1989: the table of 1006 kanji that F3 has always used; Year2020: the table of 1026 kanji
// taught from school year 2020 on.
enum class KanjiTable { Year1989, Year2020 };

const std::array<std::string_view, kGradeCount>& GradeKanjiOf(KanjiTable table);

// "1989" or "2020"; nullopt for anything else.
std::optional<KanjiTable> ParseKanjiTable(std::string_view year);

// The year the table is named by, 1989 or 2020, and back; a year of neither is the 1989 table.
int KanjiTableYear(KanjiTable table);
KanjiTable KanjiTableOfYear(int year);

}  // namespace analysis
