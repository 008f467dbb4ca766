// Built by the layering test beside wrong_include.cpp, with the same links: the same layer
// including only what lies below it builds, so the other file fails for its include alone.
#include "document/document.h"
#include "program/program.h"

int AnalysisReachingDown() { return document::kLastSlot; }
