// Loading, creating and saving a composition file.
#pragma once

#include "shell/program.h"

// With an empty program.FileName: asks for a name, then reads the file or creates the new one.
// With a name: does nothing.
void LoadOrCreateComposition(Program& program);
