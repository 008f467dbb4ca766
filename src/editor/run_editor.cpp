// Stand-in until the editor lands: the run ends at once.
#include "editor/run_editor.h"

void RunEditor(Program& program) { program.screen.Clear(); }
