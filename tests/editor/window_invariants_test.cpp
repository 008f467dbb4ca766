/*
 * Builds windows by hand, sound ones and ones with a broken rule, and checks what
 * FindInvariantViolation reports for each. Many cases take BaseScene or SceneAtTheLastSlot and
 * change a line or a field, so that the change alone decides the result. The rules tie the window
 * to the document: HeadText, the pieces on the lines and TailText, joined in order, must give back
 * the slots' text, and MarkColumn must agree with the mark on its line. Two case tables feed one
 * parameterized test, which looks for the expected part of the description or for no violation at
 * all.
 */
#include "editor/window_invariants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace {

using testing::HasSubstr;

const std::string kMark = document::kParagraphMark;

// The last piece of a paragraph as the window shows it: its text, the mark, spaces.
std::string Ended(const std::string& text) { return text + kMark + "    "; }

struct Scene {
  document::Document document;
  editor::EditorWindow window;

  // Window line `line` shows `piece` of slot `slot`, without the mark.
  void Show(int line, int slot, const std::string& piece) {
    window.WindowLines[line] = piece;
    window.WindowLineSource[line] = slot;
    window.MarkColumn[line] = 0;
  }
  // Window line `line` shows the last piece of slot `slot`: `text`, then the mark.
  void ShowEnd(int line, int slot, const std::string& text) {
    Show(line, slot, Ended(text));
    // MarkColumn counts bytes from 1, so "klm" puts its mark at 4 and an empty slot at 1. The 0
    // set by Show means that the line has no mark.
    window.MarkColumn[line] = static_cast<int>(text.size()) + 1;
  }
};

// Slot 1 is wrapped over lines 1 and 2, slot 3 holds "xyz", every other slot is empty; the
// window shows slots 1 to 15.
Scene BaseScene() {
  Scene scene;
  scene.document.LineCount = 22;
  scene.document.TextBuffer[1] = "abcdefghijklm";
  scene.document.TextBuffer[3] = "xyz";
  scene.Show(1, 1, "abcdefghij");
  scene.ShowEnd(2, 1, "klm");
  for (int line = 3; line <= editor::kWindowLineCount; ++line) {
    scene.ShowEnd(line, line - 1, scene.document.TextBuffer[line - 1]);
  }
  return scene;
}

// The window shows the last slots of the buffer, then nothing.
Scene SceneAtTheLastSlot(int noSlot) {
  Scene scene;
  scene.document.LineCount = document::kLastSlot;
  for (int line = 1; line <= editor::kWindowLineCount; ++line) {
    const int slot = document::kLastSlot - 5 + line;
    if (slot <= document::kLastSlot) {
      scene.ShowEnd(line, slot, "");
    } else {
      scene.Show(line, noSlot, "");
    }
  }
  return scene;
}

// The scene is held as a function, so each test builds its own when it runs and no change carries
// over to another case.
struct SceneCase {
  const char* name;
  std::function<Scene()> make;
  const char* violation;  // a part of the description; nullptr when every rule holds
};

// GoogleTest finds this overload by its name and prints the case's name in place of the struct's
// raw bytes.
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

class WindowInvariantsTest : public testing::TestWithParam<SceneCase> {};

TEST_P(WindowInvariantsTest, FindsTheBrokenRule) {
  const SceneCase& c = GetParam();
  const Scene scene = c.make();
  const auto violation = editor::FindInvariantViolation(scene.document, scene.window);
  if (c.violation == nullptr) {
    EXPECT_EQ(violation, std::nullopt);
  } else {
    // The description is read on the next line, so the test must stop here if there is none.
    ASSERT_TRUE(violation.has_value());
    EXPECT_THAT(*violation, HasSubstr(c.violation));
  }
}

// Windows in which every rule holds.
const SceneCase kSound[] = {
    {"base", BaseScene, nullptr},
    {"top inside a paragraph",
     [] {
       Scene scene = BaseScene();
       scene.window.TopPiece = 2;
       scene.window.HeadText = "abcdefghij";
       scene.ShowEnd(1, 1, "klm");
       for (int line = 2; line <= editor::kWindowLineCount; ++line) {
         scene.ShowEnd(line, line, scene.document.TextBuffer[line]);
       }
       return scene;
     },
     nullptr},
    {"paragraph going on below the window",
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[15] = "pqrstu";
       // "pqr" on the bottom line and "stu" in TailText together make up slot 15. The line has no
       // mark because the paragraph goes on.
       scene.Show(16, 15, "pqr");
       scene.window.TailText = "stu";
       return scene;
     },
     nullptr},
    {"mark left below the window",  // a full 77-byte piece on line 16, the mark on line 17
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[15] = "pqr";
       scene.Show(16, 15, "pqr");
       scene.window.TailText = "";
       return scene;
     },
     nullptr},
    {"one paragraph over the whole window",
     [] {
       Scene scene;
       scene.document.LineCount = 1;
       std::string text = "head";
       for (int line = 1; line <= editor::kWindowLineCount; ++line) {
         // The slot is "head", then piece1 to piece16, then "tail", so neither the paragraph's
         // start nor its mark is in the window.
         scene.Show(line, 1, "piece" + std::to_string(line));
         text += "piece" + std::to_string(line);
       }
       scene.document.TextBuffer[1] = text + "tail";
       scene.window.TopPiece = 2;
       scene.window.HeadText = "head";
       scene.window.TailText = "tail";
       return scene;
     },
     nullptr},
    {"lone lead byte before the mark",
     [] {
       Scene scene = BaseScene();
       // 0x88 can begin a two-byte character. A reader pairing it with the mark's first byte would
       // step over the mark, which stands at byte 4.
       scene.document.TextBuffer[3] = "xy\x88";
       scene.ShowEnd(4, 3, "xy\x88");
       return scene;
     },
     nullptr},
    {"mark bytes across two characters",  // "≧U": 0x81 0x86, then 0x55
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[1] = "abcdefghij\x81\x86Uz";
       // A plain byte search would find the mark at byte 2, inside the text. The real one comes
       // after four bytes, at 5.
       scene.ShowEnd(2, 1, "\x81\x86Uz");
       return scene;
     },
     nullptr},
    {"empty lines after the last slot (source 0)", [] { return SceneAtTheLastSlot(0); }, nullptr},
    {"empty lines after the last slot (source past it)",
     [] { return SceneAtTheLastSlot(document::kLastSlot + 1); }, nullptr},
    {"the mark's character inside the stored text, as a loaded file can hold it",
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[3] = "x" + kMark + "yz";
       // The line carries the mark's character twice, at bytes 2 and 6. That is allowed because
       // the first belongs to the slot's own text, and MarkColumn names the second.
       scene.ShowEnd(4, 3, scene.document.TextBuffer[3]);
       return scene;
     },
     nullptr},
};

// Windows that break one rule.
const SceneCase kBroken[] = {
    {"MarkColumn away from the mark",
     [] {
       Scene scene = BaseScene();
       // "xyz" takes bytes 1 to 3, so the mark stands at 4.
       scene.window.MarkColumn[4] = 3;
       return scene;
     },
     "window line 4 (slot 3) has its mark at byte 4, but MarkColumn says 3"},
    {"MarkColumn on a line without the mark",
     [] {
       Scene scene = BaseScene();
       scene.window.MarkColumn[1] = 5;
       return scene;
     },
     "window line 1 (slot 1) carries no mark, but MarkColumn says 5"},
    {"MarkColumn on a line of no slot",
     [] {
       Scene scene = SceneAtTheLastSlot(0);
       scene.window.MarkColumn[9] = 1;
       return scene;
     },
     "window line 9 belongs to no slot, but MarkColumn says 1"},
    {"a byte lost from a piece",
     [] {
       Scene scene = BaseScene();
       scene.Show(1, 1, "abcdefghi");
       return scene;
     },
     "window line 2 (slot 1)"},
    {"text after the mark of a slot",
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[3] = "xyzw";
       return scene;
     },
     "window line 4 (slot 3) holds \"xyz\" before the paragraph mark where the slot goes on"},
    {"a mark on a piece that is not the last",
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[1] = "abcdefghij";
       scene.ShowEnd(1, 1, "abcdefghij");
       scene.ShowEnd(2, 1, "");
       return scene;
     },
     "window line 1 (slot 1) carries the paragraph mark, yet window line 2"},
    {"a paragraph's last line without the mark",
     [] {
       Scene scene = BaseScene();
       scene.Show(4, 3, "xyz");
       return scene;
     },
     "window line 4 (slot 3) is the paragraph's last line but carries no mark"},
    {"the mark twice on a line",
     [] {
       Scene scene = BaseScene();
       // Show also leaves MarkColumn at 0 here, so the doubled mark has to be reported ahead of
       // the wrong column.
       scene.Show(4, 3, Ended("xyz") + kMark);
       return scene;
     },
     "window line 4 (slot 3) carries the paragraph mark more than once"},
    {"a byte search's mark in \"≧U\"",
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[3] = "\x81\x86U";
       // The only mark bytes on this line belong to two characters of the text. Taking them for
       // the mark would hide that the line has none.
       scene.Show(4, 3, "\x81\x86U    ");
       return scene;
     },
     "window line 4 (slot 3)"},
    {"slots going back",
     [] {
       Scene scene = BaseScene();
       scene.ShowEnd(6, 2, "");
       return scene;
     },
     "window line 6 shows slot 2 after slot 4"},
    {"one slot on lines apart",
     [] {
       Scene scene = BaseScene();
       scene.ShowEnd(6, 3, "xyz");
       return scene;
     },
     "window line 6 shows slot 3 after slot 4"},
    {"HeadText that does not start the slot",
     [] {
       Scene scene = BaseScene();
       scene.window.TopPiece = 2;
       scene.window.HeadText = "zz";
       return scene;
     },
     "HeadText \"zz\" is not the start of slot 1"},
    {"HeadText kept while the window starts at a paragraph's start",
     [] {
       Scene scene = BaseScene();
       scene.window.HeadText = "ab";
       scene.Show(1, 1, "cdefghij");
       return scene;
     },
     "HeadText \"ab\" is kept although TopPiece is 1"},
    {"TailText out of step",
     [] {
       Scene scene = BaseScene();
       scene.document.TextBuffer[15] = "pqrstu";
       scene.Show(16, 15, "pqr");
       scene.window.TailText = "st";
       return scene;
     },
     "slot 15 goes on below the window with \"stu\" but TailText is \"st\""},
    {"no slot before the last slot",
     [] {
       Scene scene = BaseScene();
       scene.Show(16, 0, "");
       return scene;
     },
     "window line 16 belongs to no slot, yet slot 14 is not the last slot"},
    {"text on a line of no slot",
     [] {
       Scene scene = SceneAtTheLastSlot(0);
       // The text is written directly, so MarkColumn stays 0 and the text alone breaks the rule.
       scene.window.WindowLines[9] = Ended("");
       return scene;
     },
     "window line 9 belongs to no slot but holds"},
    {"a slot after the lines of no slot",
     [] {
       Scene scene = SceneAtTheLastSlot(0);
       scene.ShowEnd(16, document::kLastSlot, "");
       return scene;
     },
     "window line 16 shows slot 1000 after lines that belong to no slot"},
    {"a window top of no slot",
     [] {
       Scene scene = BaseScene();
       scene.Show(1, 0, "");
       return scene;
     },
     "window line 1 shows no slot"},
};

// GoogleTest accepts only letters, digits and underscores in a parameterized test's name, so
// spaces and punctuation become underscores. Names must also stay different within a table after
// this change.
std::string CaseName(const testing::TestParamInfo<SceneCase>& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) {
    // The cast matters because isalnum is undefined for negative values, which the bytes of "≧"
    // can be where char is signed.
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Sound, WindowInvariantsTest, testing::ValuesIn(kSound), CaseName);
INSTANTIATE_TEST_SUITE_P(Broken, WindowInvariantsTest, testing::ValuesIn(kBroken), CaseName);

}  // namespace
