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

// Drive A: stores what the editor opens to the lines read: a Shift-JIS file with the editor's
// line ends as it is, any other with its text in Shift-JIS and LF alone made CR LF.
TEST(ImportedComposition, StoresTheLinesAsTheEditorOpensThem) {
  struct Case {
    std::string file;
    std::string stored;
  };
  const Case cases[] = {
      {kA + "\r\n\r\n" + kI + "\r\n\x1a", kA + "\r\n\r\n" + kI + "\r\n\x1a"},
      {kKan + "\tx\f\r\n", kKan + "\tx\f\r\n"},  // a tab and a form feed are text of a line
      {kA + "\n" + kI, kA + "\r\n" + kI},
      {"あ\nい\n", kA + "\r\n" + kI + "\r\n"},
      {"\xEF\xBB\xBF漢\r\nあ", kKan + "\r\n" + kA},           // the byte-order mark goes
      {"\xFF\xFE\x42\x30\x0D\x00\x44\x30"s, kA + "\r" + kI},  // UTF-16, a CR alone
  };
  for (const auto& c : cases) {
    const ImportedComposition imported = ImportComposition(c.file);
    EXPECT_EQ(imported.refusal, "") << c.file;
    EXPECT_EQ(imported.bytes, c.stored) << c.file;
  }
}

TEST(ImportedComposition, RefusalsSayWhyInTheChildsWordsAndStoreNothing) {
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
      {kA + "\x85\x40", "このファイルには つかえない もじが あります: <85 40>"},
      {"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"s, "さくぶんの ファイルでは ないので よめません。"},
      {"\x82", "さくぶんの ファイルでは ないので よめません。"},  // a lead byte alone
      {"\xEF\xBB\xBF" + kA, "さくぶんの ファイルでは ないので よめません。"},
      {tooManyLines, "このファイルは ながすぎて よめません。"},
      {std::string((16 << 20) + 1, 'a'), "このファイルは ながすぎて よめません。"},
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
