// One editing run on the composition named by program.FileName (empty: ask for one).
#pragma once

#include "shell/program.h"

void RunEditor(Program& program);
