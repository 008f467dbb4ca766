#include "frontends/web/exported_composition.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sjis_text.h"

namespace platform::web {
namespace {

using testing_support::Sjis;

// A composition as the program writes it: CR LF after each line, the end byte after the last.
std::string File(const std::string& utf8Lines) { return Sjis(utf8Lines) + "\x1a"; }

TEST(ExportedComposition, IsNamedAfterTheChildAndTheTitleWhereTheNameLineGivesThem) {
  const struct {
    std::string file;
    std::string name;
    std::string exported;
  } cases[] = {
      {File("えんそく\r\n三年一組　あおき　はると\r\n　山へ行きました。\r\n"), "ENSOKU.TXT",
       "あおき はると - えんそく.txt"},
      {File("えんそく\r\n３年２組　１２番　いとう　さくら\r\n　たのしかった。\r\n"), "A.TXT",
       "いとう さくら - えんそく.txt"},
      // What Windows cannot hold in a name, from the title, its spaces as the report writes them.
      {File("なぜ？　雨/晴れ\r\n三年一組　あおき　はると\r\n　山へ。\r\n"), "A.TXT",
       "あおき はると - なぜ？ 雨／晴れ.txt"},
      // No name line: the file's own name, as the report would call the child by it; a lone
      // heading line is the title.
      {File("えんそく\r\n　山へ行きました。\r\n"), "ENSOKU.TXT", "ENSOKU.TXT"},
      {File("三年一組　あおき　はると\r\n　山へ行きました。\r\n"), "ENSOKU.TXT", "ENSOKU.TXT"},
      {"\x89PNG", "PHOTO.TXT", "PHOTO.TXT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExportComposition(c.file, c.name, ExportEncoding::ShiftJis).name, c.exported)
        << c.name;
  }
}

TEST(ExportedComposition, ShiftJisLeavesAsStoredAndUtf8DropsTheEndByte) {
  const std::string file = File("えんそく\r\n　山へ行きました。\r\n");
  EXPECT_EQ(ExportComposition(file, "A.TXT", ExportEncoding::ShiftJis).bytes, file);
  EXPECT_EQ(ExportComposition(file, "A.TXT", ExportEncoding::Utf8).bytes,
            "えんそく\r\n　山へ行きました。\r\n");
}

TEST(ExportedComposition, NamesAreMadeSafeForWindows) {
  const struct {
    std::string name;
    std::string safe;
  } cases[] = {
      {"a\\b/c:d*e?f\"g<h>i|j.txt", "a＼b／c：d＊e？f＂g＜h＞i｜j.txt"},
      {"tab\there.txt", "tab_here.txt"},
      {"えんそく. . ", "えんそく"},
      {"CON.txt", "CON_.txt"},
      {"com1", "com1_"},
      {"Lpt9.TXT", "Lpt9_.TXT"},
      {"CONSOLE.txt", "CONSOLE.txt"},
      {"COM0.txt", "COM0.txt"},
      {"...", "_"},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsSafeName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace platform::web
