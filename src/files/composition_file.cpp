// Stand-in until the composition files land: nothing is read or written.
#include "files/composition_file.h"

void LoadOrCreateComposition(Program&) {}
