#include "files/file_names.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
