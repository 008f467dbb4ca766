/*
 * Turns keys into the bytes a key read returns: function keys are computed from their place in the
 * enum, the others looked up one by one.
 */
#include "platform/key_codes.h"

namespace platform {

namespace {

// The braces make a string of two bytes; built from a C string, it would end at the leading NUL.
std::string Special(int code) { return std::string{'\0', static_cast<char>(code)}; }

}  // namespace

Key FunctionKey(int number, bool shift) {
  return static_cast<Key>(static_cast<int>(shift ? Key::ShiftF1 : Key::F1) + number - 1);
}

std::string KeyBytes(Key key) {
  const int index = static_cast<int>(key);
  // Both range tests rest on the order of the enum: F3 has index 2 and gives 61, ShiftF3 gives 84
  // + 2 = 86.
  if (key <= Key::F10) return Special(59 + index);
  if (key <= Key::ShiftF10) return Special(84 + index - static_cast<int>(Key::ShiftF1));
  switch (key) {
    case Key::Up:
      return Special(72);
    case Key::Down:
      return Special(80);
    case Key::Left:
      return Special(75);
    case Key::Right:
      return Special(77);
    case Key::RollUp:
      return Special(81);
    case Key::RollDown:
      return Special(73);
    case Key::Insert:
      return Special(82);
    case Key::Delete:
      return Special(83);
    case Key::Home:
      return Special(71);
    case Key::Backspace:
      return "\x08";
    case Key::Tab:
      return "\x09";
    case Key::Enter:
      return "\x0d";
    case Key::Escape:
      return "\x1b";
    default:
      return "";
  }
}

// The caller must pass a letter: 'c' becomes 'C' and gives 67 - 65 + 1 = 3.
std::string ControlKeyBytes(char letter) {
  const char upper =
      (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  return std::string(1, static_cast<char>(upper - 'A' + 1));
}

}  // namespace platform
