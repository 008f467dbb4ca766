/*
 * Turns a browser's key name into the bytes the program reads by trying three readings in order: a
 * letter with Control held, a function key, then a table of named keys. The first that fits
 * decides, and a name that fits none gives an empty string.
 */
#include "frontends/web/dom_keys.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/key_codes.h"

namespace platform::web {

namespace {

std::optional<Key> NamedKey(std::string_view key) {
  // PageDown pairs with RollUp and PageUp with RollDown: a roll key is named for the way the text
  // moves, not the view.
  static constexpr std::array<std::pair<std::string_view, Key>, 13> kNames{{
      {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},
      {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right},
      {"PageDown", Key::RollUp},
      {"PageUp", Key::RollDown},
      {"Insert", Key::Insert},
      {"Delete", Key::Delete},
      {"Home", Key::Home},
      {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},
      {"Enter", Key::Enter},
      {"Escape", Key::Escape},
  }};
  for (const auto& [name, value] : kNames) {
    if (name == key) return value;
  }
  return std::nullopt;
}

// "F1" to "F10": the number, or 0.
int FunctionKeyNumber(std::string_view key) {
  // At most two digits can follow, so the number stays below 100; "F12" is read as 12 and turned
  // into 0 by the range check at the end.
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int number = 0;
  for (const char digit : key.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number >= 1 && number <= 10 ? number : 0;
}

bool IsLetter(std::string_view key) {
  return key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= 'A' && key[0] <= 'Z'));
}

}  // namespace

std::string DomKeyBytes(std::string_view key, bool shift, bool control) {
  if (control && IsLetter(key)) return std::string(1, ControlKeyByte(key[0]));
  if (const int number = FunctionKeyNumber(key)) {
    return std::string(KeyBytes(FunctionKey(number, shift)));
  }
  if (const auto named = NamedKey(key)) return std::string(KeyBytes(*named));
  return "";
}

}  // namespace platform::web
