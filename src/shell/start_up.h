// The program's entry: the start-up images, the main menu, the cleared screen at the end.
#pragma once

#include "shell/program.h"

void RunProgram(Program& program);
