#include "files/file_names.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sjis_text.h"

namespace {

TEST(CompleteFileName, TurnsTheTypedNameIntoAPattern) {
  struct Case {
    std::string typed;
    std::string pattern;
  };
  const Case cases[] = {
      {"a:", "a:\\*.*"},
      {"a:\\", "a:\\*.*"},
      {"a:\\SUB\\", "a:\\SUB\\*.*"},
      {"a:\\SA.", "a:\\SA*.*"},
      {"a:SAKU", "a:\\SAKU"},
      {"a:\\SAKU.TXT", "a:\\SAKU.TXT"},
      {"b:*.TXT", "b:\\*.TXT"},
      // The second byte of "ソ" is "\": the name does not end with a backslash.
      {"a:\\\x83\x5c", "a:\\\x83\x5c"},
      {"a:\x83\x5c", "a:\\\x83\x5c"},
  };
  for (const Case& c : cases) EXPECT_EQ(files::CompleteFileName(c.typed), c.pattern) << c.typed;
}

TEST(WithHalfWidthDrive, ReadsOnlyALeadingFullWidthDrive) {
  struct Case {
    const char* typed;  // UTF-8
    const char* read;
  };
  const Case cases[] = {
      {"ａ：", "a:"},
      {"Ｂ：SAKU.TXT", "B:SAKU.TXT"},
      {"ａ:\\SUB\\", "a:\\SUB\\"},
      {"あ：", "a:"},
      {"お：ｓａｋｕ", "o:ｓａｋｕ"},  // the rest as typed
      {"ア：", "a:"},
      {"い：", "i:"},
      // Nothing else: a name asked again stays one, a name taken stays as it was.
      {"か：", "か："},
      {"あい：", "あい："},
      {"ａ", "ａ"},
      {"ａ；", "ａ；"},
      {"ｱ:", "ｱ:"},
      {"a:ａ：", "a:ａ："},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::WithHalfWidthDrive(testing_support::Sjis(c.typed)),
              testing_support::Sjis(c.read))
        << c.typed;
  }
}

}  // namespace
