// The places the file dialogues and the run-time error handler share on the screen.
#pragma once

#include "screen/text_at.h"

namespace files {

// The line that tells why a composition could not be had: the handler's messages, the
// refusals of a file that cannot be read.
inline constexpr screen::Place kMessagePlace{11, 30};
// The browser asks on two lines whether a name that matched nothing is a new file.
inline constexpr screen::Place kNoSuchFilePlace{10, 38};
inline constexpr screen::Place kNewFileQuestionPlace{11, 38};

}  // namespace files
