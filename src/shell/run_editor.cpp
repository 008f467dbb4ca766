#include "shell/run_editor.h"

#include "editor/editor_screen.h"
#include "editor/window_invariants.h"
#include "editor/window_lines.h"
#include "files/composition_file.h"
#include "files/dialogue_places.h"
#include "files/recovery_file.h"
#include "screen/shared_routines.h"
#include "shell/key_dispatch.h"

namespace shell {

namespace {

// The window back at the top of the text, the cursor at row 2, column 1.
void ResetWindow(editor::EditorWindow& window) {
  window.EditorRequest = editor::kKeepReading;
  window.RedrawFrom = 0;
  window.CursorColumn = 1;
  window.CursorRow = 2;
  window.WindowLines = {};
  window.WindowLineSource = {};
  window.MarkColumn = {};
  window.TopPiece = 1;
}

// Blanks the line where the opening's messages stand, then opens the composition; a name that
// cannot be had is asked again by LoadOrCreateComposition itself. False when the child left
// the question of the name.
bool OpenComposition(program::Program& program) {
  program.screen.Locate(files::kMessagePlace.row, files::kMessagePlace.column);
  program.screen.Print(std::string(35, ' '), false);
  return files::LoadOrCreateComposition(program);
}

// The editor screen from scratch: the composition opened, the title bar, the readout and the
// window from the top of the text. False, with nothing opened, when the child left the question
// of its name.
bool StartEditorScreen(program::Program& program, editor::EditorWindow& window) {
  program.screen.SetMode(0, 1, 0, 0);
  ResetWindow(window);
  if (!OpenComposition(program)) return false;
  program.CompositionOpen = true;
  screen::DrawTitleBar(program.screen, program.FunctionKeyStrip, program.FileName);
  editor::WritePositionReadout(program.screen, window);
  window.WindowLineSource[1] = 1;
  editor::LayoutWindow(program.document, window);
  editor::DrawWindow(program.screen, window, 1);
  return true;
}

}  // namespace

void RunEditor(program::Program& program, const MainMenu& mainMenu) {
  editor::EditorWindow window;
  do {
    if (!StartEditorScreen(program, window)) break;  // back to the menu that started it
    while (window.EditorRequest == editor::kKeepReading) {
      editor::AssertWindowInvariants(program.document, window);
      program.screen.Locate(window.CursorRow, window.CursorColumn);
      editor::ToggleCursorBar(program, window);
      program.keyboard.ExpectInput(platform::InputKind::Text, window.CursorRow,
                                   window.CursorColumn);
      program.keyboard.WrapTextAt(window.LineWidth);
      std::string input = CollectKeyPress(program.keyboard);
      editor::ToggleCursorBar(program, window);
      HandleKeyPress(program, window, input, mainMenu);
    }
  } while (window.EditorRequest == editor::kRestartScreen);
  program.CompositionOpen = false;
  program.screen.Clear();
}

std::optional<std::string> WriteRecoveryComposition(program::Program& program) {
  if (!program.CompositionOpen) return std::nullopt;
  return files::WriteRecoveryFile(program);
}

}  // namespace shell
