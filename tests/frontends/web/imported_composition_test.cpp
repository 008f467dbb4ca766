#include "frontends/web/imported_composition.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::web {
namespace {

using namespace std::string_literals;

// Shift-JIS of あ, い and 漢.
const std::string kA = "\x82\xA0";
const std::string kI = "\x82\xA2";
const std::string kKan = "\x8A\xBF";

TEST(ImportedComposition, ShiftJisFilesAreTakenByteForByte) {
  const std::string files[] = {
      kA + "\r\n\r\n" + kI + "\r\n\x1a",  // as the program writes it
      "ABC\r\n",                          // ASCII is the same in both
      kKan + "\tx\f\r\n",                 // a tab and a form feed are text of a line
      kA + "\n" + kI,                     // bare LF kept as it is
  };
  for (const std::string& file : files) {
    const ImportedComposition imported = ImportComposition(file);
    EXPECT_EQ(imported.refusal, "") << file;
    EXPECT_EQ(imported.bytes, file);
  }
}

TEST(ImportedComposition, Utf8TextIsConvertedWithTheProgramsLineEnds) {
  struct Case {
    std::string utf8;
    std::string shiftJis;
  };
  const Case cases[] = {
      {"あ\nい\n", kA + "\r\n" + kI + "\r\n"},
      {"\xEF\xBB\xBF漢\r\nあ", kKan + "\r\n" + kA},  // the byte-order mark goes
      {"あ\rい", kA + "\r\n" + kI},
      {"a\r\n\r\nあ", "a\r\n\r\n" + kA},
  };
  for (const auto& c : cases) {
    const ImportedComposition imported = ImportComposition(c.utf8);
    EXPECT_EQ(imported.refusal, "") << c.utf8;
    EXPECT_EQ(imported.bytes, c.shiftJis) << c.utf8;
  }
}

TEST(ImportedComposition, RefusalsSayWhyAndStoreNothing) {
  std::string tooManyLines;
  for (int line = 0; line < 1000; ++line) tooManyLines += "a\r\n";
  struct Case {
    std::string file;
    std::string refusal;
  };
  const Case cases[] = {
      {"", "このファイルには なにも かいてありません。"},
      {"\r\n\r\n\x1a", "このファイルには なにも かいてありません。"},
      {"あ😀い🍣😀", "このファイルには つかえない もじが あります: 😀 🍣"},
      {"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"s, "さくぶんの ファイルでは ないので よめません。"},
      {"\x82", "さくぶんの ファイルでは ないので よめません。"},  // a lead byte alone
      {tooManyLines, "このファイルは ながすぎて よめません。"},
      {std::string(kLargestImportedFile + 1, 'a'), "このファイルは ながすぎて よめません。"},
  };
  for (const auto& c : cases) {
    const ImportedComposition imported = ImportComposition(c.file);
    EXPECT_EQ(imported.refusal, c.refusal) << c.file.substr(0, 40);
    EXPECT_EQ(imported.bytes, "");
  }
}

TEST(ImportedComposition, ARefusalNamesAtMostTenCharacters) {
  std::string file;
  for (char32_t emoji = 0x1F600; emoji < 0x1F60C; ++emoji) {  // twelve faces
    file += "\xF0\x9F\x98";
    file += static_cast<char>(0x80 + (emoji - 0x1F600));
  }
  const std::string refusal = ImportComposition(file).refusal;
  EXPECT_NE(refusal.find("\xF0\x9F\x98\x89"), std::string::npos);  // the tenth
  EXPECT_EQ(refusal.find("\xF0\x9F\x98\x8A"), std::string::npos);  // not the eleventh
  EXPECT_EQ(refusal.substr(refusal.size() - 4), " \xE2\x80\xA6");  // " …"
}

}  // namespace
}  // namespace platform::web
