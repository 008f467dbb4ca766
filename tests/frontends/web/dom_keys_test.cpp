/*
 * Checks how DomKeyBytes turns a browser's key name, with the state of Shift and Control, into the
 * bytes the program reads for that key. One table pairs names with the bytes expected; the other
 * test runs through names, and Control combinations, that must give no key.
 */
#include "frontends/web/dom_keys.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace platform::web {
namespace {

struct DomKeyCase {
  std::string_view key;
  bool shift;
  bool control;
  std::string_view bytes;  // "" for a key the program does not read as a key
};

TEST(DomKeys, BrowserKeyNamesGiveTheWindowProgramsKeys) {
  // Control with a letter gives the letter's place in the alphabet, whatever its case: t is the
  // 20th, so 0x14, and z the 26th, so 0x1a. The paging names cross over: PageDown is RollUp.
  const DomKeyCase cases[] = {
      {"F1", false, false, KeyBytes(Key::F1)},
      {"F10", false, false, KeyBytes(Key::F10)},
      {"F3", true, false, KeyBytes(Key::ShiftF3)},
      {"F10", true, false, KeyBytes(Key::ShiftF10)},
      {"ArrowUp", false, false, KeyBytes(Key::Up)},
      {"ArrowDown", false, false, KeyBytes(Key::Down)},
      {"ArrowLeft", false, false, KeyBytes(Key::Left)},
      {"ArrowRight", false, false, KeyBytes(Key::Right)},
      {"PageDown", false, false, KeyBytes(Key::RollUp)},
      {"PageUp", false, false, KeyBytes(Key::RollDown)},
      {"Insert", false, false, KeyBytes(Key::Insert)},
      {"Delete", false, false, KeyBytes(Key::Delete)},
      {"Home", false, false, KeyBytes(Key::Home)},
      {"Backspace", false, false, "\x08"},
      {"Tab", false, false, "\x09"},
      {"Enter", false, false, "\x0d"},
      {"Escape", false, false, "\x1b"},
      {"t", false, true, "\x14"},
      {"T", true, true, "\x14"},
      {"a", false, true, "\x01"},
      {"z", false, true, "\x1a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DomKeyBytes(c.key, c.shift, c.control), c.bytes) << c.key;
  }
}

// F0, Fx and ArrowUpX come close to names that are keys, so matching by prefix alone would fail
// here.
TEST(DomKeys, TextKeysAndKeysOfNoUseAreNoKeys) {
  // Printable characters come as the input field's text; F11 and F12 stay the browser's.
  for (const std::string_view key : {"a", "1", "F11", "F12", "F0", "Fx", "Shift", "Control",
                                     "Process", "End", "", "ArrowUpX", "Ctrl"}) {
    EXPECT_EQ(DomKeyBytes(key, false, false), "") << key;
  }
  // Control makes no key of a digit, nor of あ, given here as its three UTF-8 bytes.
  EXPECT_EQ(DomKeyBytes("1", false, true), "");
  EXPECT_EQ(DomKeyBytes("\xE3\x81\x82", false, true), "");
}

}  // namespace
}  // namespace platform::web
