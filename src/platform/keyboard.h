// The keyboard port.
#pragma once

#include <string>

namespace platform {

// Thrown by a keyboard when no key will ever come again (the replay script is used up, the
// window was closed): the program unwinds to its entry and ends there.
struct InputClosed {};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Reads one key without waiting: "" when none is waiting; one byte for a character or control
  // key; two bytes for a full-width character; 0 and a code byte for a special key; the whole
  // Shift-JIS text of a word committed by the input method. Every read that returns a key is
  // followed by a read that returns "".
  virtual std::string ReadKey() = 0;
};

}  // namespace platform
