#include "files/recovery_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_program.h"

namespace {

// The program ends keeping only text that is in no file: not an unchanged composition, not one
// just saved, not an empty one.
TEST(TextToKeep, OnlyTextItsFileDoesNotHold) {
  struct Case {
    const char* what;
    bool open;
    const char* file;  // the composition file's bytes; nullptr: there is none
    std::string text;  // slot 1; LineCount is 2
    bool kept;
  };
  const Case cases[] = {
      {"unchanged since read (one empty line more)", true, "abc\r\n\x1a", "abc", false},
      {"saved just now", true, "abc\r\n\r\n\x1a", "abc", false},
      {"changed", true, "abc\r\n\x1a", "abd", true},
      {"its file gone", true, nullptr, "abc", true},
      {"its file changed by another program", true, "xyz\r\n\x1a", "abc", true},
      {"no text", true, nullptr, "", false},
      {"no composition open", false, nullptr, "abc", false},
  };
  for (const Case& c : cases) {
    testing_support::TestProgram test;
    if (c.file != nullptr) test.disk.AddFile("a:\\SAKU.TXT", c.file);
    test.program.FileName = "a:\\SAKU.TXT";
    test.program.CompositionOpen = c.open;
    test.program.document.LineCount = 2;
    test.program.document.TextBuffer[1] = c.text;
    const auto kept = files::TextToKeep(test.program);
    EXPECT_EQ(kept.has_value(), c.kept) << c.what;
    if (kept) {
      EXPECT_EQ(*kept, c.text + "\r\n\r\n\x1a") << c.what;
    }
  }
}

}  // namespace
