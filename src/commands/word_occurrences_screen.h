// F6: asks for a word and tells how often it occurs in the composition.
#pragma once

#include <string>

#include "program/program.h"

namespace commands {

// Asks for a word below the window, keeps it in `searchWord` for find-next, shows how often it
// occurs on row 19 and waits for a key.
void CountWord(program::Program& program, std::string& searchWord);

}  // namespace commands
