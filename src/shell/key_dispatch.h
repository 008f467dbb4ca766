// One key press in the editor: collected, handled, and the window redrawn as the handler asks.
#pragma once

#include <functional>
#include <string>

#include "editor/editor_window.h"
#include "platform/keyboard.h"
#include "program/program.h"

namespace shell {

// Reads until a read returns nothing after something came: one key press, a full-width
// character or a word from the input method arrives whole.
std::string CollectKeyPress(platform::Keyboard& keyboard);

// Ctrl+T's main menu, handed to the editor by the menu that started it: it runs nested inside
// the editing run, may start editing runs of its own, and takes the key variable as its choice.
using MainMenu = std::function<void(program::Program&, std::string& menuChoice)>;

// Runs the handler of a control or extended key, then writes the position readout. Inputs that
// match no key do nothing.
void DispatchKey(program::Program& program, editor::EditorWindow& window, std::string& input,
                 const MainMenu& mainMenu);

// Handles one collected input: text is typed at the cursor, anything starting with a byte
// below 32 goes to DispatchKey. Then the window is laid out and redrawn from RedrawFrom.
void HandleKeyPress(program::Program& program, editor::EditorWindow& window, std::string& input,
                    const MainMenu& mainMenu);

}  // namespace shell
