// Built by the layering test, never into a program: the analyses sit below the editor, so the
// editor's header must not be found from here, and this file must fail to build.
#include "editor/editor_window.h"
#include "program/program.h"

int AnalysisReachingUp() { return editor::kWindowLineCount; }
