// The page's keys as the program reads them: a browser's key name (KeyboardEvent.key) with its
// modifiers, mapped through the same key table as the window program.
#pragma once

#include <string>
#include <string_view>

namespace platform::web {

// The bytes of one read for the key, or "" when it is no key of the program (a printable
// character comes as text from the input field instead).
std::string DomKeyBytes(std::string_view key, bool shift, bool control);

}  // namespace platform::web
