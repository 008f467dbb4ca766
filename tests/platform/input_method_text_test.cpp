#include "platform/input_method_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ToCommittedText, ShiftJisWithUnmappableCharactersDropped) {
  struct Case {
    std::string_view utf8;
    std::string bytes;
    int dropped;
  };
  const Case cases[] = {
      {"作文", "\x8d\xec\x95\xb6", 0},
      {"a", "a", 0},
      {"ｱ", "\xb1", 0},
      {"①", "\x87\x40", 0},
      {"作\xf0\x9f\x98\x80文", "\x8d\xec\x95\xb6", 1},  // an emoji between
      {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80", "", 2},
      {"a\xffz", "az", 1},              // a broken byte
      {"\xe3\x80\x9c", "\x81\x60", 0},  // the wave dash as other systems' input methods type it
  };
  for (const auto& c : cases) {
    const CommittedText text = ToCommittedText(c.utf8);
    EXPECT_EQ(text.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(text.dropped, c.dropped) << c.utf8;
  }
}

TEST(ToCommittedKeys, KeysInHalfOrFullWidthEachOneByteAndNothingElse) {
  struct Case {
    std::string_view utf8;
    std::string keys;
    int dropped;
  };
  const Case cases[] = {
      {"１", "1", 0},  // 82 50 as Shift-JIS: never the Down key's last byte
      {"ｙ", "y", 0},
      {"Ｎ", "N", 0},
      {"12", "12", 0},
      {"！～", "!~", 0},  // the ends of the full-width run
      {"\xe3\x80\x80", " ", 0},
      {"あ", "", 1},
      {"ｱ", "", 1},  // half-width katakana is text, not a key
      {"２あ\xffｎ", "2n", 2},
  };
  for (const auto& c : cases) {
    const CommittedText keys = ToCommittedKeys(c.utf8);
    EXPECT_EQ(keys.bytes, c.keys) << c.utf8;
    EXPECT_EQ(keys.dropped, c.dropped) << c.utf8;
  }
}

}  // namespace
}  // namespace platform
