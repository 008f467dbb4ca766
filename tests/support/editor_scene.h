// A document with an editor window over it, written in UTF-8 in the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "editor/editor_window.h"
#include "editor/window_invariants.h"
#include "editor/window_lines.h"
#include "shell/key_dispatch.h"
#include "shell/main_menu_screen.h"
#include "sjis/sjis.h"
#include "support/screen_text.h"
#include "support/sjis_text.h"
#include "support/test_program.h"

namespace testing_support {

// A whole program with an editor window over its document; keys go through the key loop's
// handling of one collected input.
struct Scene {
  testing_support::TestProgram test;
  program::Program& program = test.program;
  document::Document& document = test.program.document;
  editor::EditorWindow window;

  // Slots 1 to n hold `paragraphs` (UTF-8); LineCount is `lineCount`, or n when 0.
  explicit Scene(const std::vector<std::string>& paragraphs, int lineCount = 0) {
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
      document.TextBuffer[i + 1] = Sjis(paragraphs[i]);
    }
    document.LineCount = lineCount > 0 ? lineCount : static_cast<int>(paragraphs.size());
    LayOut(1, 1);
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // One collected input: a key, a burst of keys, or typed text (UTF-8).
  void Press(const std::string& input) {
    std::string collected = input;
    shell::HandleKeyPress(program, window, collected, shell::OpenMainMenu);
  }
  void Type(const std::string& utf8) { Press(Sjis(utf8)); }

  void LayOut(int top, int topPiece) {
    window.WindowLineSource[1] = top;
    window.TopPiece = topPiece;
    editor::LayoutWindow(document, window);
  }
  void LayOut() { editor::LayoutWindow(document, window); }

  void PutCursor(int row, int column) {
    window.CursorRow = row;
    window.CursorColumn = column;
  }

  // Window line `line` in UTF-8, the mark shown as "↵", trailing spaces removed.
  std::string Shown(int line) const {
    std::string shown = sjis::ToUtf8(window.WindowLines[line]);
    return shown.erase(shown.find_last_not_of(' ') + 1);
  }
  std::string Slot(int slot) const { return sjis::ToUtf8(document.TextBuffer[slot]); }
  // Screen row `row` in UTF-8.
  std::string Row(int row) const {
    return sjis::ToUtf8(testing_support::RowText(test.screen, row));
  }
  std::pair<int, int> Cursor() const { return {window.CursorRow, window.CursorColumn}; }
};

// The rules the window keeps between two keys, and that it is what a fresh layout from the same
// top shows.
inline testing::AssertionResult WindowHolds(const document::Document& document,
                                            const editor::EditorWindow& window) {
  if (const auto violation = editor::FindInvariantViolation(document, window)) {
    return testing::AssertionFailure() << *violation;
  }
  editor::EditorWindow fresh = window;
  editor::LayoutWindow(document, fresh);
  for (int line = 1; line <= editor::kWindowLineCount; ++line) {
    if (fresh.WindowLines[line] != window.WindowLines[line] ||
        fresh.WindowLineSource[line] != window.WindowLineSource[line] ||
        fresh.MarkColumn[line] != window.MarkColumn[line]) {
      return testing::AssertionFailure()
             << "window line " << line << " is \"" << sjis::ToUtf8(window.WindowLines[line])
             << "\" but the layout gives \"" << sjis::ToUtf8(fresh.WindowLines[line]) << "\"";
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult WindowHolds(const Scene& scene) {
  return WindowHolds(scene.document, scene.window);
}

// `count` copies of `text`.
inline std::string Repeat(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

}  // namespace testing_support
