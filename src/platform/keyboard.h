// The keyboard port.
#pragma once

#include <string>

namespace platform {

// Thrown by a keyboard when no key will ever come again (the replay script is used up, the
// window was closed): the program unwinds to its entry and ends there.
struct InputClosed {};

// What the system reads next: keys that mean themselves (menus, y/n and number answers, the
// browser, any-key waits) or text a child types, through the input method where there is one.
enum class InputKind { Keys, Text };

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Reads one key without waiting: "" when none is waiting; one byte for a character or control
  // key; two bytes for a full-width character; 0 and a code byte for a special key; the whole
  // Shift-JIS text of a word committed by the input method. Every read that returns a key is
  // followed by a read that returns "".
  virtual std::string ReadKey() = 0;
  // Said before the reads of each question, menu and editor key: what they take, and the text
  // cell (row, column from 1) where typed text would appear. A keyboard without an input method
  // has nothing to do with it.
  virtual void ExpectInput(InputKind /*kind*/, int /*row*/, int /*column*/) {}
  // Said after ExpectInput(Text, ...) where typed text wraps before column 80 (the editor's line
  // width): the last column it fills. Holds until the next ExpectInput.
  virtual void WrapTextAt(int /*lastColumn*/) {}
};

}  // namespace platform
