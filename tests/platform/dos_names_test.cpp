/*
 * Checks the file name rules of a DOS disk: wildcards, comparison without regard to case, which
 * names are valid or short, and the short alias made for a long name. Names are byte strings in
 * Shift-JIS, where the second byte of a full-width character can equal a backslash or a letter.
 * Many cases therefore fail for code that goes through a name byte by byte. The wildcard cases run
 * through one parameterised test, the other rules in plain tests.
 */
#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct MatchCase {
  std::string name;
  std::string pattern;
  bool matches;
};

class PatternTest : public testing::TestWithParam<MatchCase> {};

TEST_P(PatternTest, MatchesAsTheDiskDoes) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// "\x83\x5c" is a full-width character whose second byte is "\"; "\x82\xa0" is another.
INSTANTIATE_TEST_SUITE_P(
    Wildcards, PatternTest,
    testing::Values(
        MatchCase{"SAKU.TXT", "*.*", true}, MatchCase{"README", "*.*", true},
        MatchCase{"README", "*", true}, MatchCase{"SAKU.TXT", "*", false},
        MatchCase{"SAKU.TXT", "*.TXT", true}, MatchCase{"SAKU.TX", "*.TXT", false},
        MatchCase{"SAKU.TXT", "S*.T*", true}, MatchCase{"SAKU.TXT", "SA*", false},
        MatchCase{"SAKU.TXT", "SA*.*", true}, MatchCase{"ASAKU.TXT", "SA*.*", false},
        MatchCase{"SAKU.TXT", "saku.txt", true}, MatchCase{"SAKU.TXT", "SAKU.TX?", true},
        MatchCase{"SAKU.TX", "SAKU.TX?", true}, MatchCase{"SAKU.TXTX", "SAKU.TX?", false},
        MatchCase{"SA.TXT", "SA??.TXT", true}, MatchCase{"SAKUX.TXT", "SA??.TXT", false},
        MatchCase{"SKU.TXT", "S?KU.TXT", false}, MatchCase{"SAKU.TXT", "S?KU.TXT", true},
        MatchCase{"SAKU.TXT", "SAKU", false}, MatchCase{"SAKU", "SAKU.", true},
        MatchCase{".", "*.*", true}, MatchCase{"..", "*.*", true}, MatchCase{".", "*.TXT", false},
        MatchCase{"\x82\xa0\x83\x5c.TXT", "?\x83\x5c.TXT", true},
        MatchCase{"\x82\xa0\x83\x5c.TXT", "??.TXT", true},
        MatchCase{"\x82\xa0\x83\x5c.TXT", "???.TXT", true},
        MatchCase{"\x82\xa0\x83\x5c.TXT", "?.TXT", false},
        MatchCase{"\x82\xa0.TXT", "\x82\xa1.TXT", false}));

TEST(DosNames, UpperCaseLeavesFullWidthBytesAlone) {
  // The second byte of "\x83\x61" is "a" and must stay one.
  EXPECT_EQ(UpperCaseName("saku\x83\x61.txt"), "SAKU\x83\x61.TXT");
  EXPECT_TRUE(SameName("Saku.Txt", "SAKU.TXT"));
  // Raising the second byte from 0x61 to 0x41 would make two different characters compare equal.
  EXPECT_FALSE(SameName("\x83\x61", "\x83\x41"));
  EXPECT_FALSE(SameName("SAKU.TXT", "SAKU.TX"));
}

TEST(DosNames, ValidAndShortNames) {
  struct Case {
    std::string name;
    bool valid;
    bool isShort;
  };
  // A short name has at most eight bytes before the dot and three behind it, in either case of
  // letters. Full-width characters count two, so four of them fit and a ninth byte is too many. A
  // space or a second dot leaves a name valid but not short, and an invalid name is not short
  // either.
  const Case cases[] = {
      {"SAKU.TXT", true, true},
      {"SAKUBUN1.TXT", true, true},
      {"SAKUBUN12.TXT", true, false},
      {"SAKU.TEXT", true, false},
      {"A.B.C", true, false},
      {".HIDDEN", true, false},
      {"\xb1\xc0\xd7\xbc\xb2.txt", true, true},  // half-width katakana
      {"\x8d\xec\x95\xb6.TXT", true, true},      // two full-width characters
      {"\x8d\xec\x95\xb6\x8d\xec\x95\xb6\x8d.TXT", true, false},
      {"A/B", false, false},
      {"A\\B", false, false},
      {"SA*.TXT", false, false},
      {"SA?.TXT", false, false},
      {"A:B", false, false},
      {std::string("A\0B", 3), false, false},
      {"A\x7f", false, false},
      {"", false, false},
      {".", false, false},
      {"..", false, false},
      {"MY FILE", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidFileName(c.name), c.valid) << c.name;
    EXPECT_EQ(IsShortName(c.name), c.isShort) << c.name;
  }
}

TEST(DosNames, AliasesAreShortStableAndKeepTheExtension) {
  const std::string a = ShortAlias("my composition.txt", "my composition.txt", 1);
  EXPECT_TRUE(IsShortName(a)) << a;
  EXPECT_EQ(a.substr(0, 2), "MY");
  // The alias uses all eight places: two letters of the name, four characters, then the tilde and
  // the number passed in. The number changes with the last argument, and the same arguments give
  // the same alias again.
  EXPECT_EQ(a.substr(6), "~1.TXT");
  EXPECT_EQ(a, ShortAlias("my composition.txt", "my composition.txt", 1));
  EXPECT_NE(a, ShortAlias("my compositions.txt", "my compositions.txt", 1));
  EXPECT_EQ(ShortAlias("my composition.txt", "my composition.txt", 2).substr(6), "~2.TXT");
  // A hidden name loses its leading dot; a name with nothing usable still gets a short name.
  EXPECT_TRUE(IsShortName(ShortAlias(".profile", ".profile", 1)));
  // Dots and spaces at the end don't count as an extension, so TXT must still be found in front of
  // them.
  for (const char* name : {"tx.txt.", "tx.txt..", "tx.txt. ."}) {
    EXPECT_TRUE(ShortAlias(name, name, 1).ends_with("~1.TXT")) << name;
  }
  // Nothing is left to build on here: the first argument is empty and the second is a single emoji
  // in UTF-8.
  EXPECT_TRUE(IsShortName(ShortAlias("", "\xf0\x9f\x98\x80", 1)));
  // A full-width character is never split.
  const std::string kanji = ShortAlias("\x8d\xec\x95\xb6\x8d\xec\x95\xb6\x8d\xec.txt", "x", 1);
  // The two places kept from the name hold one whole character of two bytes.
  EXPECT_EQ(kanji.substr(0, 2), "\x8d\xec");
  EXPECT_TRUE(IsShortName(kanji));
}

}  // namespace
}  // namespace platform
