#include "commands/function_keys.h"

#include "analysis/kanji_usage_screen.h"
#include "analysis/paragraph_counts_screen.h"
#include "analysis/sentence_endings_screen.h"
#include "commands/printing_screen.h"
#include "commands/word_occurrences_screen.h"
#include "files/close_composition_screen.h"
#include "platform/key_codes.h"

namespace commands {

namespace {

// 1 to 10 for F1 to F10, 0 for any other key.
int FunctionKeyNumber(const std::string& key) {
  if (key.size() != 2 || key[0] != '\0') return 0;
  const int number = key[1] - platform::LastKeyByte(platform::Key::F1) + 1;
  return number >= 1 && number <= 10 ? number : 0;
}

// F1: the closing dialogue; when it ends the editing run, the text goes with it, so that the
// next composition starts from an empty buffer.
void Close(program::Program& program, editor::EditorWindow& window) {
  if (files::CloseComposition(program) == files::Closing::kBackToComposition) {
    window.EditorRequest = editor::kRestartScreen;
    return;
  }
  window.EditorRequest = editor::kEndRun;
  document::ClearSlots(program.document, 1, program.document.LineCount);
}

// The text line of the paragraph under the cursor.
int CursorParagraph(const editor::EditorWindow& window) {
  return window.WindowLineSource[window.CursorRow - 1];
}

// The analyses leave their own screens behind: the editor screen is built again from the top
// of the text, with no redraw of the old window still due.
void RestartAfterAnalysis(editor::EditorWindow& window) {
  window.RedrawFrom = 0;
  window.EditorRequest = editor::kRestartScreen;
}

// F7: the window line under the cursor, without the paragraph mark and what follows it. The
// mark is taken from where the layout put it: the bytes of text such as "ユU" also read as the
// mark, and cutting there would leave half a character in the clipboard.
void CopyLine(program::Program& program, const editor::EditorWindow& window) {
  program.Clipboard = editor::WindowLineText(window, window.CursorRow - 1);
}

// F8: the whole paragraph, however many window lines it covers. A slot past the end of the
// document is copied as it stands.
void CopyParagraph(program::Program& program, const editor::EditorWindow& window) {
  const int paragraph = CursorParagraph(window);
  if (paragraph >= 1 && paragraph <= document::kLastSlot)
    program.Clipboard = program.document.TextBuffer[paragraph];
}

// F9 and F10 work only on paragraphs of the document; past its end they change nothing.
bool InDocument(program::Program& program, int paragraph) {
  if (paragraph >= 1 && paragraph <= program.document.LineCount) return true;
  program.screen.Bell();
  return false;
}

// F9: the paragraph goes to the clipboard and out of the document.
void CutParagraph(program::Program& program, editor::EditorWindow& window) {
  const int paragraph = CursorParagraph(window);
  if (!InDocument(program, paragraph)) return;
  program.Clipboard = program.document.TextBuffer[paragraph];
  document::RemoveParagraph(program.document, paragraph);
  window.RedrawFrom = 1;
}

// F10: the clipboard becomes a paragraph of its own before the cursor's paragraph.
void PasteParagraph(program::Program& program, editor::EditorWindow& window) {
  const int paragraph = CursorParagraph(window);
  if (!InDocument(program, paragraph)) return;
  if (!document::HasRoomFor(program.document, 0, program.Clipboard.size()) ||
      !document::InsertParagraph(program.document, paragraph, program.Clipboard)) {
    program.screen.Bell();
    return;
  }
  window.RedrawFrom = 1;
}

}  // namespace

void RunFunctionKeyCommand(program::Program& program, editor::EditorWindow& window,
                           const std::string& key) {
  switch (FunctionKeyNumber(key)) {
    case 1:
      Close(program, window);
      break;
    case 2:
      RunPrintCommand(program, window);
      break;
    case 3:
      analysis::RunKanjiAnalysis(program);
      RestartAfterAnalysis(window);
      break;
    case 4:
      analysis::RunParagraphStatistics(program);
      RestartAfterAnalysis(window);
      break;
    case 5:
      analysis::RunSentenceEndingCheck(program);
      RestartAfterAnalysis(window);
      break;
    case 6:
      CountWord(program, window.SearchWord);
      window.EditorRequest = editor::kRestartScreen;
      break;
    case 7:
      CopyLine(program, window);
      break;
    case 8:
      CopyParagraph(program, window);
      break;
    case 9:
      CutParagraph(program, window);
      break;
    case 10:
      PasteParagraph(program, window);
      break;
    default:
      break;
  }
}

}  // namespace commands
