// The title screen and the main menu: an earlier composition, a new one, or the end.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "program/program.h"
#include "screen/screen.h"
#include "shell/run_editor.h"

namespace shell {

// The name a new composition is saved under unless it is given another (UTF-8).
inline constexpr std::string_view kNewCompositionName = "ｱﾀﾗｼｲ.txt";
inline constexpr int kNewCompositionLineCount = 22;

// The title panel, the two title lines, the border of squares and "By Rui", over whatever the
// screen holds; leaves colour 7.
void DrawTitleScreen(screen::Screen& screen);

// The editing run the menu starts (RunEditorWithMenu; tests put a stand-in in its place).
using EditingRun = std::function<void(program::Program&)>;

// An editing run whose Ctrl+T opens the main menu (OpenMainMenu).
void RunEditorWithMenu(program::Program& program);

// Shows the title screen and the menu until item 3 is chosen; items 1 and 2 start an editing
// run and come back to the menu after it. Returns with `menuChoice` "3", the screen cleared and
// colour 7. The editor passes its key variable as `menuChoice`.
void RunMainMenu(program::Program& program, std::string& menuChoice,
                 const EditingRun& runEditor = RunEditorWithMenu);

// The main menu as Ctrl+T opens it from an editing run.
void OpenMainMenu(program::Program& program, std::string& menuChoice);

}  // namespace shell
