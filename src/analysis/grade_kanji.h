// The school grade kanji: the 1006 kanji taught in grades 1 to 6 of primary school, by grade.
#pragma once

#include <array>
#include <string_view>

namespace analysis {

inline constexpr int kGradeCount = 6;

// Entry g - 1 holds the kanji of grade g as Shift-JIS bytes, one full-width character after
// another, in the order of the published table (by reading).
extern const std::array<std::string_view, kGradeCount> kGradeKanji;
// The same for the 1026 kanji of the table in force from school year 2020, within a grade in
// Shift-JIS code order.
extern const std::array<std::string_view, kGradeCount> kGradeKanji2020;

}  // namespace analysis
