// Printing the composition: the two print settings, the printed bytes and the F2 command.
#pragma once

#include <string>

#include "document/document.h"
#include "editor/editor_window.h"
#include "program/program.h"

namespace commands {

inline constexpr int kMaxPrintLineWidth = 76;
inline constexpr int kMaxLinesPerPage = 50;

// Takes the FunctionKeyStrip off the screen and asks, on row 19, the characters per line (1 to
// 76, into window.LineWidth, which the editor window wraps at too) and the lines per page (1 to
// 50, into window.LinesPerPage), each again until a whole number in range comes. The strip
// stays off.
void AskPrintSettings(program::Program& program, editor::EditorWindow& window);

// The bytes the printer receives for text lines 1 to LineCount: each line cut into printed
// lines of whole characters, at least `lineWidth` bytes each but the last, with CR LF; a form
// feed with CR LF whenever the page counter, which starts at 1, reaches `linesPerPage`; LF CR LF
// at the end. Empty text lines print nothing. `lineWidth` is 1 or more.
std::string PrintStream(const document::Document& document, int lineWidth, int linesPerPage);

// Sends the print stream to the printer as one job; false when the printer failed.
bool PrintComposition(program::Program& program, const editor::EditorWindow& window);

// F2: the settings, then "いんさつする？(Y/N)" until one of Y, y, N, n; on Y or y the composition
// is printed (a failing printer is told on row 19). The strip is put back, and the editor screen
// restarts either way.
void RunPrintCommand(program::Program& program, editor::EditorWindow& window);

}  // namespace commands
