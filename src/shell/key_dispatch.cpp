#include "shell/key_dispatch.h"

#include <string_view>

#include "commands/function_keys.h"
#include "editor/cursor_movement.h"
#include "editor/deleting.h"
#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "editor/find_next.h"
#include "editor/typing.h"
#include "editor/window_cursor.h"
#include "editor/window_lines.h"
#include "whole_text/special_menu_screen.h"

namespace shell {

namespace {

char LastByte(std::string_view input) { return input.empty() ? '\0' : input.back(); }

bool IsArrowKey(std::string_view input) {
  return input == editor::kUpKey || input == editor::kDownKey || input == editor::kLeftKey ||
         input == editor::kRightKey;
}

// F1 to F10, compared byte by byte: a burst that starts with one of them counts as it.
bool IsFunctionKey(std::string_view input) {
  return input >= editor::kFirstFunctionKey && input <= editor::kLastFunctionKey;
}

// The handler of a control or extended key; false when it refused the key.
bool RunKeyHandler(program::Program& program, editor::EditorWindow& window, std::string& input,
                   const MainMenu& mainMenu) {
  if (IsFunctionKey(input)) {
    commands::RunFunctionKeyCommand(program, window, input);
  } else if (LastByte(input) == editor::kEscByte) {
    whole_text::RunSpecialMenu(program, window);
    window.RedrawFrom = 1;
  } else if (input == editor::kPageForwardKey) {
    editor::PageForward(program, window);
  } else if (input == editor::kPageBackKey) {
    editor::PageBack(program, window);
  } else if (input == editor::kFindNextKey) {
    editor::FindNext(program.document, window);
    window.RedrawFrom = 1;
  } else if (input == editor::kDeleteKey) {
    return editor::DeleteAtCursor(program.document, window);
  } else if (LastByte(input) == editor::kBackspaceByte) {
    return editor::DeleteBeforeCursor(program.document, window);
  } else if (LastByte(input) == editor::kEnterByte || IsArrowKey(input)) {
    return editor::MoveCursor(program.document, window, input);
  } else if (LastByte(input) == editor::kCtrlTByte) {
    mainMenu(program, input);
    // The menu leaves the screen cleared, and a composition opened from it may have replaced
    // the text: the editor screen is built again from the top of whatever the buffer holds.
    window.EditorRequest = editor::kRestartScreen;
  }
  return true;
}

void RedrawWindow(program::Program& program, editor::EditorWindow& window) {
  editor::LayoutWindow(program.document, window);
  editor::DrawWindow(program.screen, window, window.RedrawFrom);
  window.RedrawFrom = 0;
  // Typing can leave the cursor on the second byte of a character of the new layout.
  editor::StepOffSecondByte(window, false);
}

}  // namespace

std::string CollectKeyPress(platform::Keyboard& keyboard) {
  std::string input;
  for (;;) {
    std::string key = keyboard.ReadKey();
    if (key.empty() && !input.empty()) return input;
    input += key;
  }
}

void DispatchKey(program::Program& program, editor::EditorWindow& window, std::string& input,
                 const MainMenu& mainMenu) {
  if (!RunKeyHandler(program, window, input, mainMenu)) program.screen.Bell();
  editor::WritePositionReadout(program.screen, window);
}

void HandleKeyPress(program::Program& program, editor::EditorWindow& window, std::string& input,
                    const MainMenu& mainMenu) {
  if (input.empty()) return;
  const bool isText = static_cast<unsigned char>(input.front()) >= 32;
  if (isText) {
    if (!editor::TypeText(program.document, window, input)) program.screen.Bell();
    program.screen.Locate(window.CursorRow, window.CursorColumn);
  } else {
    DispatchKey(program, window, input, mainMenu);
  }
  if (window.RedrawFrom >= 1) {
    const int column = window.CursorColumn;
    RedrawWindow(program, window);
    // The readout follows control keys only.
    if (!isText && window.CursorColumn != column)
      editor::WritePositionReadout(program.screen, window);
  }
}

}  // namespace shell
