// Printing the composition from the editor: the two print settings, the job and the F2 command.
#pragma once

#include "editor/editor_window.h"
#include "program/program.h"

namespace commands {

// Takes the FunctionKeyStrip off the screen and asks, on row 19, the characters per line (1 to
// 76, into window.LineWidth, which the editor window wraps at too) and the lines per page (1 to
// 50, into window.LinesPerPage), each again until a whole number in range comes. The strip
// stays off.
void AskPrintSettings(program::Program& program, editor::EditorWindow& window);

// Sends the print stream to the printer as one job; false when the printer failed.
bool PrintComposition(program::Program& program, const editor::EditorWindow& window);

// F2: the settings, then "いんさつする？(Y/N)" until one of Y, y, N, n; on Y or y the composition
// is printed (a failing printer is told on row 19). The strip is put back, and the editor screen
// restarts either way.
void RunPrintCommand(program::Program& program, editor::EditorWindow& window);

}  // namespace commands
