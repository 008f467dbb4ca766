// The keys the editor tells apart, by what they do in it; their bytes come from the key table.
#pragma once

#include <string_view>

#include "platform/key_codes.h"

namespace editor {

inline constexpr std::string_view kUpKey = platform::KeyBytes(platform::Key::Up);
inline constexpr std::string_view kDownKey = platform::KeyBytes(platform::Key::Down);
inline constexpr std::string_view kLeftKey = platform::KeyBytes(platform::Key::Left);
inline constexpr std::string_view kRightKey = platform::KeyBytes(platform::Key::Right);
inline constexpr std::string_view kPageForwardKey = platform::KeyBytes(platform::Key::RollUp);
inline constexpr std::string_view kPageBackKey = platform::KeyBytes(platform::Key::RollDown);
inline constexpr std::string_view kDeleteKey = platform::KeyBytes(platform::Key::Delete);
inline constexpr std::string_view kFindNextKey = platform::KeyBytes(platform::Key::ShiftF6);
inline constexpr std::string_view kFirstFunctionKey = platform::KeyBytes(platform::Key::F1);
inline constexpr std::string_view kLastFunctionKey = platform::KeyBytes(platform::Key::F10);

// Keys the editor knows by their last byte: a burst that ends with one counts as it.
inline constexpr char kBackspaceByte = platform::LastKeyByte(platform::Key::Backspace);
inline constexpr char kEnterByte = platform::LastKeyByte(platform::Key::Enter);
inline constexpr char kEscByte = platform::LastKeyByte(platform::Key::Escape);
inline constexpr char kCtrlTByte = platform::ControlKeyByte('T');

}  // namespace editor
