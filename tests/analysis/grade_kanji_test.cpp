/*
 * Checks the grade kanji tables from several sides: against published sizes and end points,
 * against the data files, and through the lookup from a character code to its grade. Expected
 * characters are written as UTF-8 and converted by Sjis before they are compared, since the tables
 * hold Shift-JIS bytes. The last test covers the choice of a table by its year.
 */
#include "analysis/grade_kanji.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/characters.h"
#include "analysis/kanji_table.h"
#include "analysis/kanji_usage.h"
#include "support/utf8_document.h"

namespace {

using analysis::kGradeKanji;
using testing_support::Sjis;

// The character must have two bytes, as both are read without a length check. The casts keep bytes
// from 0x80 up from turning negative where char is signed.
std::uint16_t JisOf(std::string_view character) {
  return sjis::JisCode(static_cast<unsigned char>(character[0]),
                       static_cast<unsigned char>(character[1]));
}

// One expected grade; first and last are UTF-8 and need Sjis before a comparison.
struct GradeRow {
  int grade;
  std::size_t size;
  const char* first;
  const char* last;
};

// The published grade table: size, first and last kanji of each grade.
const GradeRow kGradeRows[] = {
    {1, 80, "一", "六"},  {2, 160, "引", "話"}, {3, 200, "悪", "和"},
    {4, 200, "愛", "録"}, {5, 185, "圧", "領"}, {6, 181, "異", "論"},
};

TEST(GradeKanji, SizesAndFirstAndLastKanjiMatchThePublishedTable) {
  for (const GradeRow& row : kGradeRows) {
    SCOPED_TRACE(row.grade);
    const std::vector<std::string_view> kanji =
        analysis::SplitCharacters(kGradeKanji[row.grade - 1]);
    // An assertion rather than an expectation: a wrong count ends the test here, before front()
    // and back() could be called on an empty list.
    ASSERT_EQ(kanji.size(), row.size);
    EXPECT_EQ(kanji.front(), Sjis(row.first));
    EXPECT_EQ(kanji.back(), Sjis(row.last));
  }
}

TEST(GradeKanji, EveryEntryIsADistinctLevelOneKanji) {
  std::set<std::uint16_t> codes;
  for (std::string_view grade : kGradeKanji) {
    for (std::string_view kanji : analysis::SplitCharacters(grade)) {
      // Has to stop the test on failure, because JisOf reads two bytes.
      ASSERT_EQ(kanji.size(), 2u);
      const std::uint16_t code = JisOf(kanji);
      // 0x3021 and 0x4F53 are the first and last codes of JIS level one.
      EXPECT_GE(code, 0x3021) << std::hex << code;
      EXPECT_LE(code, 0x4F53) << std::hex << code;
      // The set spans all grades, so a kanji listed in two different grades is caught as well as
      // one repeated within a grade.
      EXPECT_TRUE(codes.insert(code).second) << "twice: " << std::hex << code;
    }
  }
  // 80 + 160 + 200 + 200 + 185 + 181 = 1006.
  EXPECT_EQ(codes.size(), 1006u);
}

// The committed tables are what the generator makes of the data files, line for line.
TEST(GradeKanji, TablesAreTheDataFiles) {
  const std::pair<const char*, const std::array<std::string_view, 6>*> tables[] = {
      {"grade-kanji-1989.txt", &kGradeKanji},
      {"grade-kanji-2020.txt", &analysis::kGradeKanji2020},
  };
  for (const auto& [name, table] : tables) {
    SCOPED_TRACE(name);
    std::ifstream file(std::string(DONDON_SOURCE_DIR) + "/data/" + name);
    // Without this stop a missing file would only show up as a wrong number of lines.
    ASSERT_TRUE(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // Line n of the file is grade n. The counts must agree before the loop, which indexes the
    // table by line number.
    ASSERT_EQ(lines.size(), table->size());
    for (std::size_t grade = 0; grade < lines.size(); ++grade) {
      EXPECT_EQ((*table)[grade], Sjis(lines[grade])) << "grade " << grade + 1;
    }
  }
}

// The 2020 table: 1026 kanji, grades 4 to 6 grown by the revision.
TEST(GradeKanji, The2020TableHasTheRevisedSizes) {
  const std::size_t sizes[] = {80, 160, 200, 202, 193, 191};
  for (int grade = 1; grade <= 6; ++grade) {
    EXPECT_EQ(analysis::SplitCharacters(analysis::kGradeKanji2020[grade - 1]).size(),
              sizes[grade - 1])
        << "grade " << grade;
  }
  const analysis::GradeLookupTable table(analysis::KanjiTable::Year2020);
  // One kanji from each of the three grades whose size differs from the 1989 table.
  EXPECT_EQ(table.GradeOf(JisOf(Sjis("茨"))), 4);
  EXPECT_EQ(table.GradeOf(JisOf(Sjis("歴"))), 5);
  EXPECT_EQ(table.GradeOf(JisOf(Sjis("胃"))), 6);
}

TEST(GradeLookupTable, GivesEachKanjiItsGradeAndZeroElsewhere) {
  // Built without an argument, the lookup has to agree with kGradeKanji, the 1989 table.
  const analysis::GradeLookupTable table;
  for (std::size_t grade = 1; grade <= kGradeKanji.size(); ++grade) {
    for (std::string_view kanji : analysis::SplitCharacters(kGradeKanji[grade - 1])) {
      ASSERT_EQ(table.GradeOf(JisOf(kanji)), static_cast<int>(grade)) << std::hex << JisOf(kanji);
    }
  }
  struct Case {
    const char* character;
    int grade;
  };
  // 亜 and 腕 are the two ends of level one, 弌 opens level two and あ is kana; none of them has a
  // grade. 一 and 論 are the first and last graded kanji.
  const Case cases[] = {{"亜", 0}, {"腕", 0}, {"弌", 0}, {"あ", 0}, {"一", 1}, {"論", 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.GradeOf(JisOf(Sjis(c.character))), c.grade) << c.character;
  }
  // The two ends of the 16-bit range are no kanji codes, and the lookup must still answer 0 for
  // them.
  EXPECT_EQ(table.GradeOf(0), 0);
  EXPECT_EQ(table.GradeOf(0xFFFF), 0);
}

}  // namespace

namespace {

// DONDON_KANJI_TABLE and --kanji-table name a table by its year; nothing else names one.
TEST(KanjiTable, NamedByItsYear) {
  using analysis::KanjiTable;
  EXPECT_EQ(analysis::ParseKanjiTable("1989"), KanjiTable::Year1989);
  EXPECT_EQ(analysis::ParseKanjiTable("2020"), KanjiTable::Year2020);
  // Near misses show that the whole string has to match: a trailing space, a missing half and an
  // extra letter are all refused.
  for (const char* other : {"", "2021", "2020 ", "20", "1989a"}) {
    EXPECT_EQ(analysis::ParseKanjiTable(other), std::nullopt) << other;
  }
  EXPECT_EQ(analysis::KanjiTableYear(KanjiTable::Year2020), 2020);
  EXPECT_EQ(analysis::KanjiTableOfYear(2020), KanjiTable::Year2020);
  EXPECT_EQ(analysis::KanjiTableOfYear(1989), KanjiTable::Year1989);
  // Compares addresses, so the function must hand out the table itself and not an equal copy.
  EXPECT_EQ(&analysis::GradeKanjiOf(KanjiTable::Year1989), &analysis::kGradeKanji);
}

}  // namespace
