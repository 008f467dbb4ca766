// One editing run on the composition named by program.FileName (empty: ask for one).
#pragma once

#include <optional>
#include <string>

#include "program/program.h"
#include "shell/key_dispatch.h"

namespace shell {

// Ctrl+T opens `mainMenu`.
void RunEditor(program::Program& program, const MainMenu& mainMenu);

// For the program's entry when it is stopped from outside (its window closed, a termination
// signal): while an editing run holds a composition, writes it to a new recovery file that
// replaces no file (files/recovery_file.h). The name written; nullopt when no composition is
// open, it holds no text, or no file could be written.
std::optional<std::string> WriteRecoveryComposition(program::Program& program);

}  // namespace shell
