// The bytes a key read returns for the keys that are not text: one table for every front end.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

enum class Key {
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  ShiftF1,
  ShiftF2,
  ShiftF3,
  ShiftF4,
  ShiftF5,
  ShiftF6,
  ShiftF7,
  ShiftF8,
  ShiftF9,
  ShiftF10,
  Up,
  Down,
  Left,
  Right,
  RollUp,    // Page Down on a host keyboard: a page forward
  RollDown,  // Page Up: a page back
  Insert,
  Delete,
  Home,
  Backspace,
  Tab,
  Enter,
  Escape,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Escape) + 1;

// F1 to F10 from a number 1 to 10, with or without Shift.
constexpr Key FunctionKey(int number, bool shift) {
  return static_cast<Key>(static_cast<int>(shift ? Key::ShiftF1 : Key::F1) + number - 1);
}

namespace key_table {

// The code byte that follows the NUL byte of a special key; the one control byte of Backspace,
// Tab, Enter and Escape.
constexpr char Code(Key key) {
  if (key <= Key::F10) return static_cast<char>(59 + static_cast<int>(key));
  if (key <= Key::ShiftF10) {
    return static_cast<char>(84 + static_cast<int>(key) - static_cast<int>(Key::ShiftF1));
  }
  switch (key) {
    case Key::Up:
      return 72;
    case Key::Down:
      return 80;
    case Key::Left:
      return 75;
    case Key::Right:
      return 77;
    case Key::RollUp:
      return 81;
    case Key::RollDown:
      return 73;
    case Key::Insert:
      return 82;
    case Key::Delete:
      return 83;
    case Key::Home:
      return 71;
    case Key::Backspace:
      return 8;
    case Key::Tab:
      return 9;
    case Key::Enter:
      return 13;
    default:  // Escape
      return 27;
  }
}

constexpr bool IsControlByteKey(Key key) { return key >= Key::Backspace; }

// Every key's bytes, kept here so that KeyBytes can hand out views of them.
struct Table {
  std::array<std::array<char, 2>, kKeyCount> bytes{};
};

constexpr Table MakeTable() {
  Table table;
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    table.bytes[i] = IsControlByteKey(key) ? std::array<char, 2>{Code(key), '\0'}
                                           : std::array<char, 2>{'\0', Code(key)};
  }
  return table;
}

inline constexpr Table kTable = MakeTable();

}  // namespace key_table

// The key's bytes: 0 and a code byte for a special key, one control byte otherwise.
constexpr std::string_view KeyBytes(Key key) {
  const auto& bytes = key_table::kTable.bytes[static_cast<std::size_t>(key)];
  return {bytes.data(), key_table::IsControlByteKey(key) ? std::size_t{1} : std::size_t{2}};
}

// The last byte of the key's bytes: the menus and the directory browser tell keys apart by it.
constexpr char LastKeyByte(Key key) { return KeyBytes(key).back(); }

// Ctrl with a letter 'A' to 'Z' (or 'a' to 'z'): the control byte 1 to 26.
constexpr char ControlKeyByte(char letter) {
  const char upper =
      (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  return static_cast<char>(upper - 'A' + 1);
}

// A printable key pressed where keys are read, not typed text (no input method in between):
// `layoutCharacter` is the character its key bears unshifted on the keyboard's layout. A letter
// comes in capitals with Shift or Caps Lock (not both); another ASCII character comes as it is
// without Shift. Anything else, a shifted symbol whose character the layout alone knows
// included, gives 0: no character.
constexpr char KeyCharacter(char32_t layoutCharacter, bool shift, bool capsLock) {
  if (layoutCharacter >= U'a' && layoutCharacter <= U'z') {
    const char letter = static_cast<char>(layoutCharacter);
    return shift != capsLock ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
  if (shift || layoutCharacter < U' ' || layoutCharacter > U'~') return 0;
  return static_cast<char>(layoutCharacter);
}

}  // namespace platform
