// One key press in the editor: collected, handled, and the window redrawn as the handler asks.
#pragma once

#include <string>

#include "editor/editor_window.h"
#include "platform/keyboard.h"
#include "shell/program.h"

// Reads until a read returns nothing after something came: one key press, a full-width
// character or a word from the input method arrives whole.
std::string CollectKeyPress(platform::Keyboard& keyboard);

// Runs the handler of a control or extended key, then writes the position readout. Inputs that
// match no key do nothing.
void DispatchKey(Program& program, EditorWindow& window, std::string& input);

// Handles one collected input: text is typed at the cursor, anything starting with a byte
// below 32 goes to DispatchKey. Then the window is laid out and redrawn from RedrawFrom.
void HandleKeyPress(Program& program, EditorWindow& window, std::string& input);
