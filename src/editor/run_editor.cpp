#include "editor/run_editor.h"

#include "editor/editor_screen.h"
#include "editor/key_dispatch.h"
#include "editor/window_invariants.h"
#include "editor/window_layout.h"
#include "files/composition_file.h"
#include "files/recovery_file.h"
#include "screen/shared_routines.h"

namespace {

// The window back at the top of the text, the cursor at row 2, column 1.
void ResetWindow(EditorWindow& window) {
  window.EditorRequest = kKeepReading;
  window.RedrawFrom = 0;
  window.CursorColumn = 1;
  window.CursorRow = 2;
  window.WindowLines = {};
  window.WindowLineSource = {};
  window.MarkColumn = {};
  window.TopPiece = 1;
}

// Asks again, with the name emptied, while the name given named a directory that is not there.
void OpenComposition(Program& program) {
  do {
    if (program.LastErrorCode == platform::kPathNotFound) program.FileName.clear();
    program.screen.Locate(11, 30);
    program.screen.Print(std::string(35, ' '), false);
    LoadOrCreateComposition(program);
  } while (program.LastErrorCode == platform::kPathNotFound);
}

// The editor screen from scratch: the composition opened, the title bar, the readout and the
// window from the top of the text.
void StartEditorScreen(Program& program, EditorWindow& window) {
  program.screen.SetMode(0, 1, 0, 0);
  ResetWindow(window);
  OpenComposition(program);
  program.CompositionOpen = true;
  screen::DrawTitleBar(program.screen, program.FunctionKeyStrip, program.FileName);
  WritePositionReadout(program.screen, window);
  window.WindowLineSource[1] = 1;
  LayoutWindow(program, window);
  DrawWindow(program.screen, window, 1);
}

}  // namespace

void RunEditor(Program& program) {
  EditorWindow window;
  do {
    StartEditorScreen(program, window);
    while (window.EditorRequest == kKeepReading) {
      AssertWindowInvariants(program, window);
      program.screen.Locate(window.CursorRow, window.CursorColumn);
      ToggleCursorBar(program, window);
      std::string input = CollectKeyPress(program.keyboard);
      ToggleCursorBar(program, window);
      HandleKeyPress(program, window, input);
    }
  } while (window.EditorRequest == kRestartScreen);
  program.CompositionOpen = false;
  program.screen.Clear();
}

std::optional<std::string> WriteRecoveryComposition(Program& program) {
  if (!program.CompositionOpen) return std::nullopt;
  return WriteRecoveryFile(program);
}
