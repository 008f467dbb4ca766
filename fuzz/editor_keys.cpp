// Any keys, bursts among them, on any starting text, window width and cursor: after every key
// the window keeps its rules, LineCount stays within the buffer, no text lies where it would not
// be saved, and the text changes only as the key allows: typing only adds what was typed,
// Backspace and Delete take one character or join two paragraphs, Enter splits one, the
// clipboard keys copy, cut and paste whole paragraphs, the analyses, the word count and the
// print settings leave the text alone, and every other key only moves.
#include "editor/editor_keys.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/char_width_map.h"
#include "editor/editor_window.h"
#include "editor/window_invariants.h"
#include "editor/window_lines.h"
#include "fresh_ports.h"
#include "fuzz_input.h"
#include "shell/key_dispatch.h"
#include "shell/main_menu_screen.h"
#include "support/text_changes.h"

namespace {

// From kScreen on, the kinds whose whole list of slots is known after the key.
enum class KeyKind { kText, kRemoving, kEnter, kMove, kScreen, kCopyLine, kCopy, kCut, kPaste };

constexpr char kF1Code = 59;
constexpr int kMostKeys = 64;
constexpr int kMostParagraphs = 16;  // a window and a half of them, enough to scroll through

// What the editor takes the collected input for. A function key is told by comparing the whole
// input with F1's and F10's strings, as the editor does: a burst led by F1 to F9 sorts between
// them and runs no command, while one led by F10 sorts after F10 and is taken by its last byte,
// as any other burst.
KeyKind KindOf(const std::string& input) {
  if (static_cast<unsigned char>(input.front()) >= 32) return KeyKind::kText;
  if (input >= editor::kFirstFunctionKey && input <= editor::kLastFunctionKey) {
    if (input.size() != 2) return KeyKind::kMove;  // a burst led by F1 to F9
    switch (input[1] - kF1Code + 1) {
      case 7:
        return KeyKind::kCopyLine;
      case 8:
        return KeyKind::kCopy;
      case 9:
        return KeyKind::kCut;
      case 10:
        return KeyKind::kPaste;
      default:
        return KeyKind::kScreen;
    }
  }
  if (input == std::string("\0S", 2) || input.back() == '\b') return KeyKind::kRemoving;
  if (input.back() == '\r') return KeyKind::kEnter;
  return KeyKind::kMove;
}

// F1, Esc and Ctrl+T hand the run to the closing dialogue, the special menu or the main menu,
// which end it or rewrite the whole text: they have fuzz targets of their own.
bool LeavesTheEditor(const std::string& input) {
  if (static_cast<unsigned char>(input.front()) >= 32) return false;
  return input == std::string("\0;", 2) || input.back() == '\x1b' || input.back() == '\x14';
}

[[noreturn]] void Fail(const std::string& what, const std::string& input) {
  std::fprintf(stderr, "editor keys: %s after the input of %zu bytes:", what.c_str(), input.size());
  for (const char byte : input) std::fprintf(stderr, " %02x", static_cast<unsigned char>(byte));
  std::fprintf(stderr, "\n");
  std::abort();
}

std::vector<std::string> Slots(const document::Document& document) {
  return {document.TextBuffer.begin() + 1, document.TextBuffer.begin() + 1 + document.LineCount};
}

// The editor screen started again from the top of the text, as an editing run does after the
// analyses, the word count and printing.
void RestartWindow(const document::Document& document, editor::EditorWindow& window) {
  const int width = window.LineWidth;
  const int perPage = window.LinesPerPage;
  const std::string word = window.SearchWord;
  window = editor::EditorWindow{};
  window.LineWidth = width;
  window.LinesPerPage = perPage;
  window.SearchWord = word;
  window.WindowLineSource[1] = 1;
  editor::LayoutWindow(document, window);
}

void CheckWindow(const document::Document& document, const editor::EditorWindow& window,
                 const std::string& input) {
  if (const auto violation = editor::FindInvariantViolation(document, window))
    Fail(*violation, input);
  editor::EditorWindow fresh = window;
  editor::LayoutWindow(document, fresh);
  for (int line = 1; line <= editor::kWindowLineCount; ++line) {
    if (fresh.WindowLines[line] != window.WindowLines[line] ||
        fresh.WindowLineSource[line] != window.WindowLineSource[line]) {
      Fail("window line " + std::to_string(line) + " is not what the layout gives", input);
    }
  }
  const int row = window.CursorRow;
  const int column = window.CursorColumn;
  if (row < 2 || row > editor::kWindowLineCount + 1 || column < 1 || column > 80) {
    Fail("cursor off the window", input);
  }
  if (column != window.MarkColumn[row - 1] + 1 &&
      editor::OnSecondByte(editor::WindowLineMap(window, row - 1), column)) {
    Fail("cursor on a second byte", input);
  }
}

void CheckDocument(const document::Document& document, const std::string& input) {
  if (document.LineCount < 0 || document.LineCount > document::kLastSlot)
    Fail("LineCount out", input);
  if (!document.TextBuffer[0].empty()) Fail("slot 0 holds text", input);
  for (int slot = document.LineCount + 1; slot <= document::kLastSlot; ++slot) {
    if (!document.TextBuffer[slot].empty()) Fail("text after LineCount, never saved", input);
  }
}

// The text of the slots as one string: slots after LineCount are checked empty on their own.
std::string Joined(const std::vector<std::string>& slots) {
  std::size_t size = 0;
  for (const std::string& slot : slots) size += slot.size();
  std::string text;
  text.reserve(size);
  for (const std::string& slot : slots) text += slot;
  return text;
}

// What a key's check needs of the state before it: the document's slots only, not a copy of
// the whole buffer, which would cost more than most keys.
struct Before {
  std::vector<std::string> slots;  // 1 to LineCount
  int lineCount;
  std::string clipboard;
  int paragraph;         // the cursor's slot
  std::string lineText;  // the cursor's window line up to the mark
};

void CheckChange(KeyKind kind, const Before& before, const program::Program& after,
                 const std::string& input) {
  const std::vector<std::string> slots = Slots(after.document);
  if (kind == KeyKind::kScreen) {
    if (slots != before.slots) Fail("a screen of its own changed the text", input);
    if (after.Clipboard != before.clipboard) Fail("the clipboard", input);
    return;
  }
  const std::string was = Joined(before.slots);
  const std::string is = Joined(slots);
  const bool inDocument = before.paragraph >= 1 && before.paragraph <= before.lineCount;
  std::vector<std::string> expected = before.slots;
  std::string clipboard = before.clipboard;
  switch (kind) {
    case KeyKind::kText:
      if (is != was && !testing_support::IsInsertion(was, is, input)) Fail("typing", input);
      break;
    case KeyKind::kRemoving:
      if (is != was && !testing_support::IsOneCharacterLess(was, is)) Fail("deleting", input);
      break;
    case KeyKind::kEnter:
      if (is != was &&
          !testing_support::IsInsertion(was, is, std::string(is.size() - was.size(), ' '))) {
        Fail("Enter", input);
      }
      break;
    case KeyKind::kMove:  // it may add empty paragraphs at the end, no text
      if (is != was) Fail("a moving key changed the text", input);
      break;
    case KeyKind::kScreen:
      break;  // checked above
    case KeyKind::kCopyLine:
      clipboard = before.lineText;
      break;
    case KeyKind::kCopy:
      if (before.paragraph >= 1 && before.paragraph <= document::kLastSlot) {
        clipboard = before.paragraph <= before.lineCount ? before.slots[before.paragraph - 1]
                                                         : std::string();
      }
      break;
    case KeyKind::kCut:
      if (inDocument) {
        clipboard = expected[before.paragraph - 1];
        expected.erase(expected.begin() + before.paragraph - 1);
      }
      break;
    case KeyKind::kPaste:
      if (inDocument && before.lineCount < document::kLastSlot) {
        expected.insert(expected.begin() + before.paragraph - 1, before.clipboard);
      }
      break;
  }
  if (kind >= KeyKind::kScreen && slots != expected) Fail("clipboard key", input);
  if (after.Clipboard != clipboard) Fail("the clipboard", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  fuzzing::Ports& ports = fuzzing::NewPorts();
  program::Program program(ports.screen, ports.keyboard, ports.disk, ports.printer, ports.clock);
  program.FileName = "a:\\SAKU.TXT";
  program.Clipboard = fuzzing::Text(data, 4);
  if (data.ConsumeIntegralInRange(0, 15) == 0) {
    program.document.LineCount = document::kLastSlot;  // a full buffer
    for (int slot = 1; slot <= document::kLastSlot; ++slot)
      program.document.TextBuffer[slot] = fuzzing::Text(data, 1);
  } else {
    const int paragraphs = data.ConsumeIntegralInRange(0, kMostParagraphs);
    for (int slot = 1; slot <= paragraphs; ++slot) {
      program.document.TextBuffer[slot] = fuzzing::Text(data, data.ConsumeBool() ? 120 : 20);
    }
    program.document.LineCount = std::max(1, paragraphs + data.ConsumeIntegralInRange(0, 4));
  }
  editor::EditorWindow window;
  constexpr int kWidths[] = {76, 76, 40, 9, 2, 1};
  window.LineWidth = kWidths[data.ConsumeIntegralInRange(0, 5)];
  window.SearchWord = fuzzing::Text(data, 2);
  window.WindowLineSource[1] = data.ConsumeIntegralInRange(1, program.document.LineCount);
  window.TopPiece = data.ConsumeIntegralInRange(0, 3);
  editor::LayoutWindow(program.document, window);
  window.CursorRow = data.ConsumeIntegralInRange(2, editor::kWindowLineCount + 1);
  window.CursorColumn = data.ConsumeIntegralInRange(1, window.LineWidth);
  // The key loop never leaves the cursor on a second byte; start as it would.
  if (editor::OnSecondByte(editor::WindowLineMap(window, window.CursorRow - 1),
                           window.CursorColumn) &&
      window.CursorColumn != window.MarkColumn[window.CursorRow - 1] + 1) {
    --window.CursorColumn;
  }
  CheckWindow(program.document, window, "");

  // Enough keys to reach deep, few enough that each input is quick: the fuzzer gets further
  // with many short runs than with a few long ones.
  for (int keys = 0; keys < kMostKeys && data.remaining_bytes() > 0; ++keys) {
    ports.keyboard.Push(fuzzing::KeyRead(data));
  }
  try {
    for (;;) {
      std::string input = shell::CollectKeyPress(ports.keyboard);
      if (LeavesTheEditor(input)) continue;
      const KeyKind kind = KindOf(input);
      const int line = window.CursorRow - 1;
      const Before before{Slots(program.document), program.document.LineCount, program.Clipboard,
                          window.WindowLineSource[line],
                          std::string(editor::WindowLineText(window, line))};
      const std::string pressed = input;
      shell::HandleKeyPress(program, window, input, shell::OpenMainMenu);
      if (window.EditorRequest == editor::kRestartScreen) RestartWindow(program.document, window);
      CheckDocument(program.document, pressed);
      CheckWindow(program.document, window, pressed);
      CheckChange(kind, before, program, pressed);
    }
  } catch (const platform::InputClosed&) {
    // the keys ran out, in the editor or in a screen it opened
  }
  return 0;
}
