// Stand-in until the special menu lands: Esc restarts the editor screen.
#include "special/special_menu.h"

void RunSpecialMenu(Program&, EditorWindow& window) { window.EditorRequest = kRestartScreen; }
