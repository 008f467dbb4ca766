// Text handed over by the host's input method (UTF-8), as the system reads it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct CommittedText {
  std::string bytes;  // Shift-JIS
  int dropped = 0;    // characters without a Shift-JIS form, left out
};

CommittedText ToCommittedText(std::string_view utf8);

}  // namespace platform
