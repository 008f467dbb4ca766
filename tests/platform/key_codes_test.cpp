/*
 * Checks the bytes that keys give to the program: named keys, function keys by number, control
 * letters, and plain characters under shift and caps lock.
 */
#include "platform/key_codes.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct KeyCase {
  Key key;
  std::string bytes;
};

TEST(KeyCodes, EveryKeyGivesTheBytesOfTheKeyTable) {
  // Keys with no character of their own give a zero byte and then a code. The brace lists keep
  // that zero, where a string made from a plain literal would end at it.
  const KeyCase cases[] = {
      {Key::F1, {'\0', 59}},       {Key::F10, {'\0', 68}},    {Key::ShiftF1, {'\0', 84}},
      {Key::ShiftF10, {'\0', 93}}, {Key::Up, {'\0', 72}},     {Key::Left, {'\0', 75}},
      {Key::Right, {'\0', 77}},    {Key::Down, {'\0', 80}},   {Key::RollUp, {'\0', 81}},
      {Key::RollDown, {'\0', 73}}, {Key::Insert, {'\0', 82}}, {Key::Delete, {'\0', 83}},
      {Key::Home, {'\0', 71}},     {Key::Backspace, "\x08"},  {Key::Tab, "\x09"},
      {Key::Enter, "\x0d"},        {Key::Escape, "\x1b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyBytes(c.key), c.bytes) << static_cast<int>(c.key);
  }
}

TEST(KeyCodes, FunctionKeysByNumber) {
  // Plain keys run from 58 + 1 = 59 to 68, shifted ones from 83 + 1 = 84 to 93, the same ends as
  // in the table above.
  for (int number = 1; number <= 10; ++number) {
    EXPECT_EQ(KeyBytes(FunctionKey(number, false)), std::string({'\0', char(58 + number)}));
    EXPECT_EQ(KeyBytes(FunctionKey(number, true)), std::string({'\0', char(83 + number)}));
  }
}

TEST(KeyCodes, ControlLettersInEitherCase) {
  EXPECT_EQ(ControlKeyByte('A'), '\x01');
  EXPECT_EQ(ControlKeyByte('t'), '\x14');
  EXPECT_EQ(ControlKeyByte('Z'), '\x1a');
}

TEST(KeyCodes, KeyCharactersWhereKeysAreRead) {
  struct Case {
    char32_t layout;
    bool shift;
    bool capsLock;
    char character;  // 0: none
  };
  // Shift and caps lock cancel out on a letter, so 'n' with both stays 'n'. Digits and signs have
  // a character only without shift.
  const Case cases[] = {
      {U'1', false, false, '1'}, {U'y', false, false, 'y'},    {U'y', true, false, 'Y'},
      {U'n', false, true, 'N'},  {U'n', true, true, 'n'},      {U'.', false, false, '.'},
      {U'-', false, false, '-'}, {U' ', false, false, ' '},    {U'1', true, false, 0},
      {U'-', true, false, 0},    {U'\u00a5', false, false, 0},  // the yen key of a Japanese layout
      {U'\r', false, false, 0},  {U'\x7f', false, false, 0},
  };
  for (const Case& c : cases) {
    // The cast prints the character's number, since a char stream takes no char32_t in C++20.
    EXPECT_EQ(KeyCharacter(c.layout, c.shift, c.capsLock), c.character)
        << static_cast<std::uint32_t>(c.layout) << " shift " << c.shift << " caps " << c.capsLock;
  }
}

}  // namespace
}  // namespace platform
