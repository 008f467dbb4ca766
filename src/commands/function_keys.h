// F1 to F10 in the editor.
#pragma once

#include <string>

#include "editor/editor_window.h"
#include "program/program.h"

namespace commands {

// `key` is the collected input: the NUL byte and a code from 59 (F1) to 68 (F10).
void RunFunctionKeyCommand(program::Program& program, editor::EditorWindow& window,
                           const std::string& key);

}  // namespace commands
