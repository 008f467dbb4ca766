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

// The same text where keys are read (a menu, a y/n question, a number answer, "press any key"):
// each character that is a key on the keyboard is that key, its full-width form too (an input
// method left on types １ for 1 and ｙ for y), so that it is read as the key and never as the
// two bytes of a full-width character. `bytes` holds one key a byte; `dropped` counts the
// characters that are no key.
CommittedText ToCommittedKeys(std::string_view utf8);

}  // namespace platform
