/*
 * Checks that ImportedNameRefusal lets ordinary names through, half-width kana and spaces
 * included, and answers each bad one with a line holding the word for its reason.
 */
#include "frontends/web/imported_name.h"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

TEST(ImportedName, NamesTheDriveShowsAreTakenAsTheyAre) {
  for (const std::string_view name :
       {"SAKU.TXT", "saku.txt", "えんそく.txt", "a long name of a composition.txt", "ｱﾀﾗｼｲ.txt"}) {
    EXPECT_EQ(ImportedNameRefusal(name), "") << name;
  }
}

TEST(ImportedName, NamesTheDriveWouldHideOrCannotHoldAreRefusedWithTheirReason) {
  struct Case {
    std::string_view name;
    std::string_view reason;  // a word of the line
  };
  // Some names break two rules: "..\..\win.txt" also starts with a dot and "C:\Windows\x.txt" also
  // holds a colon, yet the backslash must be the reason told.
  const Case cases[] = {
      {".hidden.txt", "かくれて"},
      {"..txt", "かくれて"},
      {"..\\..\\win.txt", "「\\」"},
      {"C:\\Windows\\x.txt", "「\\」"},
      {"a/b.txt", "「/」"},
      {"what?.txt", "きごう"},
      {"a:b.txt", "きごう"},
      {"x\x01.txt", "きごう"},
      {"笑\xF0\x9F\x98\x80.txt", "つかえない もじ"},
      {"a\xFF.txt", "つかえない もじ"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(ImportedNameRefusal(c.name).find(c.reason), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace platform::web
