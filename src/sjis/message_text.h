// The system's fixed messages are written in the source as UTF-8 and shown as Shift-JIS.
#pragma once

#include <string>
#include <string_view>

#include "sjis/sjis.h"

namespace sjis {

// The Shift-JIS bytes of a fixed message. Every message of the system has a Shift-JIS form, so
// a message without one is a fault of the program and stops it.
inline std::string MessageText(std::string_view utf8) { return FromUtf8(utf8).value(); }

}  // namespace sjis
