#include "editor/key_dispatch.h"

#include <string_view>

#include "commands/function_keys.h"
#include "editor/cursor_movement.h"
#include "editor/deleting.h"
#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "editor/find_next.h"
#include "editor/typing.h"
#include "editor/window_cursor.h"
#include "editor/window_layout.h"
#include "shell/main_menu.h"
#include "whole_text/menu.h"

namespace {

char LastByte(std::string_view input) { return input.empty() ? '\0' : input.back(); }

bool IsArrowKey(std::string_view input) {
  return input == kUpKey || input == kDownKey || input == kLeftKey || input == kRightKey;
}

// F1 to F10, compared byte by byte: a burst that starts with one of them counts as it.
bool IsFunctionKey(std::string_view input) {
  return input >= kFirstFunctionKey && input <= kLastFunctionKey;
}

// The handler of a control or extended key; false when it refused the key.
bool RunKeyHandler(Program& program, EditorWindow& window, std::string& input) {
  if (IsFunctionKey(input)) {
    RunFunctionKeyCommand(program, window, input);
  } else if (LastByte(input) == kEscByte) {
    RunSpecialMenu(program, window);
    window.RedrawFrom = 1;
  } else if (input == kPageForwardKey) {
    PageForward(program, window);
  } else if (input == kPageBackKey) {
    PageBack(program, window);
  } else if (input == kFindNextKey) {
    FindNext(program, window);
    window.RedrawFrom = 1;
  } else if (input == kDeleteKey) {
    return DeleteAtCursor(program, window);
  } else if (LastByte(input) == kBackspaceByte) {
    return DeleteBeforeCursor(program, window);
  } else if (LastByte(input) == kEnterByte || IsArrowKey(input)) {
    return MoveCursor(program, window, input);
  } else if (LastByte(input) == kCtrlTByte) {
    RunMainMenu(program, input);
    // The menu leaves the screen cleared, and a composition opened from it may have replaced
    // the text: the editor screen is built again from the top of whatever the buffer holds.
    window.EditorRequest = kRestartScreen;
  }
  return true;
}

void RedrawWindow(Program& program, EditorWindow& window) {
  LayoutWindow(program, window);
  DrawWindow(program.screen, window, window.RedrawFrom);
  window.RedrawFrom = 0;
  // Typing can leave the cursor on the second byte of a character of the new layout.
  StepOffSecondByte(window, false);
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

void DispatchKey(Program& program, EditorWindow& window, std::string& input) {
  if (!RunKeyHandler(program, window, input)) program.screen.Bell();
  WritePositionReadout(program.screen, window);
}

void HandleKeyPress(Program& program, EditorWindow& window, std::string& input) {
  if (input.empty()) return;
  const bool isText = static_cast<unsigned char>(input.front()) >= 32;
  if (isText) {
    if (!TypeText(program, window, input)) program.screen.Bell();
    program.screen.Locate(window.CursorRow, window.CursorColumn);
  } else {
    DispatchKey(program, window, input);
  }
  if (window.RedrawFrom >= 1) {
    const int column = window.CursorColumn;
    RedrawWindow(program, window);
    // The readout follows control keys only.
    if (!isText && window.CursorColumn != column) WritePositionReadout(program.screen, window);
  }
}
