// Stand-in until the function-key commands land: the keys do nothing.
#include "commands/function_keys.h"

void RunFunctionKeyCommand(Program&, EditorWindow&, const std::string&) {}
