// The keys an input method leaves to the program while a word is being converted.
#pragma once

#include "platform/key_codes.h"

namespace platform {

// True for a key that rings the bell while the word is being converted: a function key, with
// or without Shift, whose command would act on text the child has not committed yet. The
// others (Enter, Backspace, the arrows) belong to the conversion and do nothing silently.
// A bell rather than committing first: SDL has no way to ask the input method to commit, and
// resetting it makes one engine drop the word and another commit it.
bool RingsWhileComposing(Key key);

}  // namespace platform
