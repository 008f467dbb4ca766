// The program's entry: the start-up images, the main menu, the cleared screen at the end.
#pragma once

#include "program/program.h"

namespace shell {

void RunProgram(program::Program& program);

// Draws the ten boxed function-key labels on the hidden page 1 and keeps them as
// program.FunctionKeyStrip (633 x 22 pixels); leaves the normal screen.
void MakeFunctionKeyStrip(program::Program& program);

// Keeps a 16 x 3 bar in `colour`, drawn on the hidden page 1, as program.CursorBar.
void MakeCursorBar(program::Program& program, int colour);

}  // namespace shell
