// The typed-answer question: prompt, "? ", a line typed with echo, Enter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace screen {

// A text answer: spaces around it dropped, double quotes around it removed; an answer with a
// comma outside double quotes is refused with "再入力してください" and asked again.
std::string AskTypedText(Screen& screen, platform::Keyboard& keyboard, std::string_view prompt);

// The same text answer for a question the child may leave: Esc gives nullopt.
std::optional<std::string> AskTypedTextOrLeave(Screen& screen, platform::Keyboard& keyboard,
                                               std::string_view prompt);

// A number answer: Enter alone gives 0; a line that is not a number is refused and asked again.
double AskTypedNumber(Screen& screen, platform::Keyboard& keyboard, std::string_view prompt);

}  // namespace screen
