// The bytes a key read returns for the keys that are not text: one table for every front end.
#pragma once

#include <string>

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

// F1 to F10 from a number 1 to 10, with or without Shift.
Key FunctionKey(int number, bool shift);

// The key's bytes: 0 and a code byte for a special key, one control byte otherwise.
std::string KeyBytes(Key key);

// Ctrl with a letter 'A' to 'Z' (or 'a' to 'z'): the control byte 1 to 26.
std::string ControlKeyBytes(char letter);

}  // namespace platform
