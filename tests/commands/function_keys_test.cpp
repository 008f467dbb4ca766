/*
 * Sends scripted function keys to RunFunctionKeyCommand and checks what they leave in the
 * document, the clipboard, the editor window and the bell counter. Editing ties the cursor's
 * window line to a chosen document slot, and Press sends a key to that same program and window, so
 * state carries over from one press to the next. The layout is only requested, not run, between
 * presses, so a second command still acts on the slot given at the start. Text() shows the
 * document as UTF-8, while slots outside it are read straight from TextBuffer.
 */
#include "commands/function_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_keyboard.h"
#include "support/utf8_document.h"
#include "support/watching_keyboard.h"

namespace {

using testing_support::KeyOf;
using testing_support::Sjis;
using testing_support::SpecialKey;
using testing_support::WatchedProgram;

std::string FunctionKey(int number) { return KeyOf(platform::FunctionKey(number, false)); }

// A program holding `lines`, and a window whose cursor stands on a window line that shows
// slot `slot`.
struct Editing {
  explicit Editing(const std::vector<std::string>& lines, int slot) {
    test.program.document = testing_support::Utf8Document(lines);
    // Cursor row 3 goes with index 2 of the window arrays, since rows count one higher than the
    // indexes. Change both together, or the commands act on a different window line from the one
    // set up here.
    window.CursorRow = 3;
    window.WindowLineSource[2] = slot;
  }

  // Covers slots 1 to LineCount only. Text lying past the end does not show up in the result, so
  // tests that care about it look at TextBuffer as well.
  std::vector<std::string> Text() const {
    return testing_support::Utf8Lines(test.program.document);
  }

  void Press(int number) {
    commands::RunFunctionKeyCommand(test.program, window, FunctionKey(number));
  }

  WatchedProgram test;
  editor::EditorWindow window;
};

using Lines = std::vector<std::string>;

// The layout says where it put the mark (MarkColumn, 0 for a line without one).
TEST(LineCopy, CopiesTheWindowLineWithoutTheMarkAndTheSpacesAfterIt) {
  struct Case {
    const char* name;
    std::string windowLine;
    // Counted in bytes from 1: ねこ takes 4 bytes, so the mark after it is in column 5, and a mark
    // alone is in column 1. With 0 the whole window line is copied.
    int markColumn;
    std::string clipboard;
  };
  const std::string piece(76, 'a');
  // The copy must go by the column and not search for the mark. In ユU, bytes 83 86 55, a search
  // would find 86 55 at the second byte and copy a lone 83; column 4 keeps the three bytes before
  // it.
  const Case cases[] = {
      {"last_piece", Sjis("ねこ") + document::kParagraphMark + std::string(72, ' '), 5,
       Sjis("ねこ")},
      {"piece_before_the_last", piece, 0, piece},
      {"line_showing_nothing", "", 0, ""},
      {"mark_alone", document::kParagraphMark + std::string(76, ' '), 1, ""},
      // ユ is 0x83 0x86: with the U after it the text holds the mark's bytes 0x86 0x55.
      {"text_holding_the_mark_bytes", Sjis("ユU") + document::kParagraphMark + std::string(71, ' '),
       4, Sjis("ユU")},
      {"piece_holding_the_mark_bytes", Sjis("ユU") + std::string(73, 'a'), 0,
       Sjis("ユU") + std::string(73, 'a')},
  };
  for (const Case& c : cases) {
    // The paragraph behind the window line is "x", which matches none of the expected clipboards,
    // so F7 is shown to copy what the window line holds and not the document's text.
    Editing editing({"x"}, 1);
    editing.window.WindowLines[2] = c.windowLine;
    editing.window.MarkColumn[2] = c.markColumn;
    editing.Press(7);
    EXPECT_EQ(editing.test.program.Clipboard, c.clipboard) << c.name;
    // 0 means that no new layout is asked for, as a copy changes no text.
    EXPECT_EQ(editing.window.RedrawFrom, 0) << c.name;
    EXPECT_EQ(editing.Text(), Lines{"x"}) << c.name;
  }
}

TEST(ParagraphCommands, CopyCutAndPaste) {
  struct Case {
    const char* name;
    Lines before;
    int slot;
    // Function key numbers pressed in order on the same slot: 8 copies, 9 cuts and 10 pastes.
    std::vector<int> keys;
    Lines after;
    const char* clipboard;
  };
  // A paste inserts before the cursor's slot and moves the rest down. Cutting slot 1 of A, B, C
  // leaves B, C, and pasting at slot 1 puts A back in front, so the pair restores the text. A copy
  // at slot 2 of A, B followed by two pastes gives A, B, B, B.
  const Case cases[] = {
      {"copy_then_paste_doubles_the_paragraph",
       {"A", "B", "C"},
       2,
       {8, 10},
       {"A", "B", "B", "C"},
       "B"},
      {"cut_the_first_paragraph", {"A", "B", "C"}, 1, {9}, {"B", "C"}, "A"},
      {"cut_the_last_paragraph", {"A", "B", "C"}, 3, {9}, {"A", "B"}, "C"},
      {"cut_then_paste_moves_a_paragraph", {"A", "B", "C"}, 1, {9, 10}, {"A", "B", "C"}, "A"},
      {"paste_inserts_again_and_again", {"A", "B"}, 2, {8, 10, 10}, {"A", "B", "B", "B"}, "B"},
      {"copy_changes_nothing", {"A", "B"}, 1, {8}, {"A", "B"}, "A"},
  };
  for (const Case& c : cases) {
    Editing editing(c.before, c.slot);
    for (int key : c.keys) editing.Press(key);
    EXPECT_EQ(editing.Text(), c.after) << c.name;
    EXPECT_EQ(sjis::ToUtf8(editing.test.program.Clipboard), c.clipboard) << c.name;
    // A cut moves the later paragraphs up by one, so the slot that becomes free must be emptied.
    // Otherwise the old last paragraph would stay behind just past the end, as a second C after
    // cutting A from A, B, C.
    EXPECT_EQ(editing.test.program.document.TextBuffer[editing.test.program.document.LineCount + 1],
              "")
        << c.name;
    EXPECT_EQ(editing.test.screen.BellCount(), 0) << c.name;
  }
}

TEST(ParagraphCommands, CutAndPasteAskForANewLayout) {
  for (int key : {9, 10}) {
    Editing editing({"A", "B"}, 1);
    editing.Press(key);
    // Both keys change the text, so the lines must be laid out again, but the request stays
    // kKeepReading: the editor goes on without building its screen anew.
    EXPECT_EQ(editing.window.RedrawFrom, 1) << "F" << key;
    EXPECT_EQ(editing.window.EditorRequest, editor::kKeepReading) << "F" << key;
  }
  Editing editing({"A", "B"}, 1);
  editing.Press(8);
  EXPECT_EQ(editing.window.RedrawFrom, 0);
}

// An empty clipboard is not a reason to do nothing: the paste still adds a slot, and B moves from
// slot 2 to slot 3.
TEST(ParagraphCommands, PasteOfAnEmptyClipboardInsertsAnEmptyParagraph) {
  Editing editing({"A", "B"}, 2);
  editing.Press(10);
  EXPECT_EQ(editing.Text(), (Lines{"A", "", "B"}));
}

// On a window line past the end of the document, cut and paste change nothing and ring the
// bell; copying such a slot takes what it holds.
TEST(ParagraphCommands, PastTheEndOfTheDocument) {
  for (int key : {9, 10}) {
    // Slot 3 is one past the two paragraphs. It is filled with text below so that a cut or paste
    // that touched it would be noticed, which Text() alone could not show.
    Editing editing({"A", "B"}, 3);
    editing.test.program.Clipboard = "clip";
    editing.test.program.document.TextBuffer[3] = "typed";
    editing.Press(key);
    EXPECT_EQ(editing.Text(), (Lines{"A", "B"})) << "F" << key;
    EXPECT_EQ(editing.test.program.document.TextBuffer[3], "typed") << "F" << key;
    EXPECT_EQ(editing.test.program.Clipboard, "clip") << "F" << key;
    EXPECT_EQ(editing.test.screen.BellCount(), 1) << "F" << key;
    EXPECT_EQ(editing.window.RedrawFrom, 0) << "F" << key;
  }
  Editing editing({"A", "B"}, 3);
  editing.test.program.document.TextBuffer[3] = "typed";
  editing.Press(8);
  EXPECT_EQ(editing.test.program.Clipboard, "typed");
  // Copying from past the end must not take that slot into the document.
  EXPECT_EQ(editing.test.program.document.LineCount, 2);
}

TEST(ParagraphCommands, AFullBufferRefusesPasteAndCutsItsLastSlot) {
  // One paragraph in every slot the document may use. The last one differs from the others so that
  // its move can be followed.
  Lines full(document::kLastSlot, "p");
  full.back() = "last";
  {
    Editing editing(full, 5);
    editing.test.program.Clipboard = "clip";
    editing.Press(10);
    EXPECT_EQ(editing.test.program.document.LineCount, document::kLastSlot);
    EXPECT_EQ(editing.Text(), full);
    EXPECT_EQ(editing.test.screen.BellCount(), 1);
    EXPECT_EQ(editing.window.RedrawFrom, 0);
  }
  {
    // With the last slot cut there is no later paragraph to move up, so emptying the slot is the
    // only change to the text.
    Editing editing(full, document::kLastSlot);
    editing.Press(9);
    EXPECT_EQ(editing.test.program.document.LineCount, document::kLastSlot - 1);
    EXPECT_EQ(editing.test.program.Clipboard, "last");
    EXPECT_EQ(editing.test.program.document.TextBuffer[document::kLastSlot], "");
  }
  {
    // The longest move: "last" goes up from kLastSlot to the slot before it, and kLastSlot must
    // end up empty and not keep a second copy.
    Editing editing(full, 1);
    editing.Press(9);
    EXPECT_EQ(editing.test.program.document.TextBuffer[document::kLastSlot - 1], "last");
    EXPECT_EQ(editing.test.program.document.TextBuffer[document::kLastSlot], "");
  }
}

TEST(FunctionKeys, AnalysesRestartTheEditorScreen) {
  for (int key : {3, 4, 5}) {
    Editing editing({"本です。"}, 1);
    // A value other than 0, so that the check below can tell a reset from a field that was never
    // touched.
    editing.window.RedrawFrom = 5;
    // A single answer is enough for each of the three keys; the check on Remaining() shows that it
    // was read.
    editing.test.keyboard.Push({"n"});
    editing.Press(key);
    EXPECT_EQ(editing.test.keyboard.Remaining(), 0u) << "F" << key;
    EXPECT_EQ(editing.window.RedrawFrom, 0) << "F" << key;
    EXPECT_EQ(editing.window.EditorRequest, editor::kRestartScreen) << "F" << key;
    EXPECT_EQ(editing.Text(), Lines{"本です。"}) << "F" << key;
  }
}

// Ending the run without saving empties the document's slots and keeps the clipboard; going
// back to the composition keeps the text.
TEST(FunctionKeys, ClosingEmptiesTheTextOnlyWhenTheRunEnds) {
  struct Case {
    const char* name;
    std::string choice;
    int request;
    Lines after;
  };
  const Case cases[] = {
      {"end_without_saving", "3", editor::kEndRun, {"", "", ""}},
      {"back_to_the_composition", "4", editor::kRestartScreen, {"A", "B", "C"}},
  };
  for (const Case& c : cases) {
    Editing editing({"A", "B", "C"}, 1);
    // Slots 0 and 4 stand just outside the three paragraphs. They must survive, which shows that
    // ending the run empties slots 1 to LineCount and leaves LineCount itself at 3.
    editing.test.program.document.TextBuffer[0] = "zero";
    editing.test.program.document.TextBuffer[4] = "after";
    editing.test.program.Clipboard = "clip";
    editing.test.keyboard.Push({c.choice});
    editing.Press(1);
    EXPECT_EQ(editing.window.EditorRequest, c.request) << c.name;
    EXPECT_EQ(editing.Text(), c.after) << c.name;
    EXPECT_EQ(editing.test.program.document.LineCount, 3) << c.name;
    EXPECT_EQ(editing.test.program.document.TextBuffer[0], "zero") << c.name;
    EXPECT_EQ(editing.test.program.document.TextBuffer[4], "after") << c.name;
    EXPECT_EQ(editing.test.program.Clipboard, "clip") << c.name;
  }
}

TEST(FunctionKeys, OtherKeysDoNothing) {
  // F1 to F10 are a zero byte followed by a code from 59 to 68, so 58 and 69 are the nearest codes
  // on either side. The last two keys have the wrong length: two function keys in one string, and
  // the code of F1 without its zero byte.
  const std::string keys[] = {SpecialKey(58),
                              SpecialKey(69),
                              KeyOf(platform::Key::ShiftF1),
                              KeyOf(platform::Key::ShiftF6),
                              "a",
                              FunctionKey(8) + FunctionKey(8),
                              std::string(1, ';')};
  for (const std::string& key : keys) {
    Editing editing({"A", "B"}, 1);
    commands::RunFunctionKeyCommand(editing.test.program, editing.window, key);
    EXPECT_EQ(editing.test.program.Clipboard, "");
    EXPECT_EQ(editing.Text(), (Lines{"A", "B"}));
    EXPECT_EQ(editing.window.EditorRequest, editor::kKeepReading);
    EXPECT_EQ(editing.window.RedrawFrom, 0);
  }
}

// Pasting again and again would grow the text without end: at the document's limit the paste
// rings the bell and changes nothing.
TEST(ParagraphCommands, APasteBeyondTheDocumentsLimitIsRefused) {
  const std::string big(document::kLongestParagraph, 'p');
  // The division rounds down, so the paragraphs add up to exactly kLongestDocument only while that
  // is a whole multiple of kLongestParagraph. The refusal below needs the text to be full to the
  // last byte.
  Lines lines(document::kLongestDocument / document::kLongestParagraph, "");
  Editing editing(lines, 1);
  for (std::size_t i = 1; i <= lines.size(); ++i) editing.test.program.document.TextBuffer[i] = big;
  editing.test.program.Clipboard = "x";
  const document::Document before = editing.test.program.document;
  editing.Press(10);
  EXPECT_EQ(editing.test.screen.BellCount(), 1);
  EXPECT_EQ(editing.test.program.document.LineCount, before.LineCount);
  // Compared inside EXPECT_TRUE so that a failure reports only the difference; EXPECT_EQ would
  // print these very long texts.
  EXPECT_TRUE(editing.test.program.document.TextBuffer == before.TextBuffer);
  // The one-byte clipboard now just fits, so the limit itself is allowed and only going beyond it
  // is refused.
  editing.test.program.document.TextBuffer[2].pop_back();  // one byte of room
  editing.Press(10);
  EXPECT_EQ(editing.test.program.document.LineCount, before.LineCount + 1);
  EXPECT_EQ(editing.test.program.document.TextBuffer[1], "x");
}

}  // namespace
