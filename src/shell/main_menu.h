// The title screen and the main menu: an earlier composition, a new one, or the end.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editor/run_editor.h"
#include "screen/screen.h"
#include "shell/program.h"

// The name a new composition is saved under unless it is given another (UTF-8).
inline constexpr std::string_view kNewCompositionName = "ｱﾀﾗｼｲ.txt";
inline constexpr int kNewCompositionLineCount = 22;

// The title panel, the two title lines, the border of squares and "By Rui", over whatever the
// screen holds; leaves colour 7.
void DrawTitleScreen(screen::Screen& screen);

// The editing run the menu starts (RunEditor; tests put a stand-in in its place).
using EditingRun = std::function<void(Program&)>;

// Shows the title screen and the menu until item 3 is chosen; items 1 and 2 start an editing
// run and come back to the menu after it. Returns with `menuChoice` "3", the screen cleared and
// colour 7. The editor passes its key variable as `menuChoice`.
void RunMainMenu(Program& program, std::string& menuChoice,
                 const EditingRun& runEditor = RunEditor);
