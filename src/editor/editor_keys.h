// The collected inputs the editor tells apart: extended keys are the NUL byte and a code byte.
#pragma once

#include <string_view>

namespace editor {

inline constexpr std::string_view kUpKey{"\0H", 2};
inline constexpr std::string_view kDownKey{"\0P", 2};
inline constexpr std::string_view kLeftKey{"\0K", 2};
inline constexpr std::string_view kRightKey{"\0M", 2};
inline constexpr std::string_view kPageForwardKey{"\0Q", 2};
inline constexpr std::string_view kPageBackKey{"\0I", 2};
inline constexpr std::string_view kDeleteKey{"\0S", 2};
inline constexpr std::string_view kFindNextKey{"\0Y", 2};       // Shift+F6
inline constexpr std::string_view kFirstFunctionKey{"\0;", 2};  // F1
inline constexpr std::string_view kLastFunctionKey{"\0D", 2};   // F10

inline constexpr char kBackspaceByte = 8;
inline constexpr char kEnterByte = 13;
inline constexpr char kCtrlTByte = 20;
inline constexpr char kEscByte = 27;

}  // namespace editor
