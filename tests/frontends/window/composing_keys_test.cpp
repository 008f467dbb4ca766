/*
 * Checks that RingsWhileComposing holds for F1 to F10, with Shift and without, and for none of the
 * other keys listed, such as the arrows, Enter and Escape.
 */
#include "frontends/window/composing_keys.h"

#include <gtest/gtest.h>

namespace {

using platform::Key;

TEST(RingsWhileComposing, OnlyTheFunctionKeysRing) {
  for (int number = 1; number <= 10; ++number) {
    for (const bool shift : {false, true}) {
      EXPECT_TRUE(platform::RingsWhileComposing(platform::FunctionKey(number, shift)))
          << number << shift;
    }
  }
  for (const Key key :
       {Key::Up, Key::Down, Key::Left, Key::Right, Key::RollUp, Key::RollDown, Key::Insert,
        Key::Delete, Key::Home, Key::Backspace, Key::Tab, Key::Enter, Key::Escape}) {
    EXPECT_FALSE(platform::RingsWhileComposing(key)) << static_cast<int>(key);
  }
}

}  // namespace
