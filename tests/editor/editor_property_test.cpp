// Random keys on random text: after every key the window keeps its rules, LineCount stays within
// the buffer, and text appears or disappears only as the key pressed says.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/char_width_map.h"
#include "editor/editor_keys.h"
#include "support/editor_scene.h"
#include "support/scripted_keyboard.h"
#include "support/text_changes.h"

namespace {

using testing_support::AllText;
using testing_support::IsInsertion;
using testing_support::IsOneCharacterLess;
using testing_support::Scene;
using testing_support::Sjis;
using testing_support::WindowHolds;

// The kind decides which change of the text is accepted: text inserted, one character removed, or
// nothing but spaces added by Enter. An unchanged text is accepted for every kind, since any key
// may be refused or have nothing to do.
enum class KeyKind { kText, kRemoving, kEnter, kOther };

// The input can hold several keys pressed as one. Its kind then describes the combined effect.
struct Key {
  std::string input;
  KeyKind kind;
};

class RandomKeys {
 public:
  // One generator, seeded per run, feeds every random choice. The order of the calls is therefore
  // part of the sequence, and adding a draw changes everything after it for that seed.
  explicit RandomKeys(unsigned seed) : random_(seed) {}

  // Gives 0 to limit - 1. The limit must be at least 1, because the distribution needs a range
  // that is not empty.
  int Below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

  // A character of the kinds compositions hold, closing marks and the mark's look-alikes too.
  std::string Character() {
    // The second byte of ソ is 5C, the code of a backslash, so code that looks at single bytes
    // instead of characters would stumble over it.
    static const std::vector<std::string> kCharacters = {
        "a",        "b",        " ",        "U",       Sjis("ｱ"),  Sjis("あ"), Sjis("漢"),
        Sjis("。"), Sjis("」"), Sjis("、"), Sjis("≧"), Sjis("　"), Sjis("ソ")};
    return kCharacters[Below(static_cast<int>(kCharacters.size()))];
  }

  // Counts characters, not bytes: eight full-width ones give 16 bytes. The result may be empty,
  // which is why Next appends a character where text is required.
  std::string Text(int maxCharacters) {
    std::string text;
    for (int count = Below(maxCharacters + 1); count > 0; --count) text += Character();
    return text;
  }

  Key Next() {
    // The four arrows must stay first, because the bursts below pick from them with Below(4).
    static const std::vector<std::string> kMoves = {testing_support::kUp,
                                                    testing_support::kDown,
                                                    testing_support::kLeft,
                                                    testing_support::kRight,
                                                    std::string(editor::kPageForwardKey),
                                                    std::string(editor::kPageBackKey),
                                                    std::string(editor::kFindNextKey),
                                                    testing_support::KeyOf(platform::Key::Home),
                                                    testing_support::KeyOf(platform::Key::Insert)};
    // Out of twelve equal chances, three fall to the default, a single movement or command key.
    // The others spread over typing, deleting, Enter and bursts.
    switch (Below(12)) {
      case 0:
      case 1:
        return {Character(), KeyKind::kText};
      case 2:
        return {Text(8) + Character(), KeyKind::kText};
      case 3:
        // One time in four this is a long paste that wraps over several lines, otherwise a
        // character with Enter directly after it in the same input.
        return Below(4) == 0 ? Key{Text(120) + "x", KeyKind::kText}
                             : Key{Character() + "\r", KeyKind::kText};
      case 4:
      case 5:
        return {Below(2) == 0 ? std::string(editor::kDeleteKey) : testing_support::kBackspace,
                KeyKind::kRemoving};
      case 6:
        return {"\r", KeyKind::kEnter};
      case 7:
        // A burst: keys collected together as one input.
        return {kMoves[Below(4)] + testing_support::kBackspace, KeyKind::kRemoving};
      case 8:
        return {kMoves[Below(4)] + kMoves[Below(4)], KeyKind::kOther};
      default:
        return {kMoves[Below(static_cast<int>(kMoves.size()))], KeyKind::kOther};
    }
  }

 private:
  std::mt19937 random_;
};

testing::AssertionResult KeyKeptTheText(const Key& key, const document::Document& before,
                                        const document::Document& after) {
  const std::string was = AllText(before);
  const std::string is = AllText(after);
  bool kept = is == was;
  if (!kept && key.kind == KeyKind::kText) kept = IsInsertion(was, is, key.input);
  if (!kept && key.kind == KeyKind::kRemoving) kept = IsOneCharacterLess(was, is);
  if (!kept && key.kind == KeyKind::kEnter) {
    // Enter in the blank after a mark keeps spaces up to the cursor, so the growth must be spaces
    // alone: 3 bytes growing to 9 have to be six spaces. The min keeps the unsigned subtraction
    // from wrapping when the text got shorter.
    kept = IsInsertion(was, is, std::string(is.size() - std::min(is.size(), was.size()), ' '));
  }
  if (!kept) return testing::AssertionFailure() << "the text changed unlike the key says";
  // Text after LineCount counts as an error even when the comparison above passed.
  for (int slot = after.LineCount + 1; slot <= document::kLastSlot; ++slot) {
    if (!after.TextBuffer[slot].empty()) {
      return testing::AssertionFailure() << "slot " << slot << " holds text after LineCount "
                                         << after.LineCount << ", so it would not be saved";
    }
  }
  if (after.LineCount < 1 || after.LineCount > document::kLastSlot) {
    return testing::AssertionFailure() << "LineCount " << after.LineCount;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult CursorIsOnTheWindow(const editor::EditorWindow& window) {
  const int row = window.CursorRow;
  const int column = window.CursorColumn;
  // The window's lines are rows 2 to kWindowLineCount + 1. Columns may go past the line width, up
  // to 80, because hung characters and the mark can stand there.
  if (row < 2 || row > editor::kWindowLineCount + 1 || column < 1 || column > 80) {
    return testing::AssertionFailure() << "cursor at " << row << "," << column;
  }
  const int mark = window.MarkColumn[row - 1];
  // The second column of the mark is a permitted position, as Delete can leave the cursor there.
  // Second bytes of characters are not.
  if (column != mark + 1 && editor::OnSecondByte(editor::WindowLineMap(window, row - 1), column)) {
    return testing::AssertionFailure() << "cursor on a second byte at " << row << "," << column;
  }
  return testing::AssertionSuccess();
}

// Presses 60 times 300 keys. The seed and key number in a failure message tell which run and step
// to repeat.
TEST(EditorPropertyTest, RandomKeysKeepTheWindowAndTheText) {
  constexpr int kRuns = 60;
  constexpr int kKeysPerRun = 300;
  for (unsigned seed = 1; seed <= kRuns; ++seed) {
    RandomKeys keys(seed);
    Scene scene({});
    const int paragraphs = 1 + keys.Below(40);
    for (int slot = 1; slot <= paragraphs; ++slot) {
      scene.document.TextBuffer[slot] = keys.Text(keys.Below(3) == 0 ? 200 : 30);
      // A loaded file can end a paragraph with a lone lead byte.
      if (keys.Below(10) == 0) scene.document.TextBuffer[slot] += "\x82";
    }
    // Adds up to four empty paragraphs after the filled ones, so the end of the document and the
    // end of the text differ in many runs.
    scene.document.LineCount = paragraphs + keys.Below(5);
    // 76 is the common width and appears three times. At 2 and 1 a full-width character just fits
    // a line or is wider than it, which strains the wrapping.
    const int widths[] = {76, 76, 76, 40, 9, 2, 1};
    scene.window.LineWidth = widths[keys.Below(7)];
    scene.window.SearchWord = keys.Below(3) == 0 ? "" : keys.Character();
    // The width and the text have to be set before this, since they decide how paragraphs split
    // into pieces. Piece 2 may be asked for in a paragraph that has just one.
    scene.LayOut(1 + keys.Below(paragraphs), 1 + keys.Below(2));
    scene.PutCursor(2 + keys.Below(16), 1 + keys.Below(scene.window.LineWidth));
    // The loop never leaves a cursor on a second byte; start as it would.
    if (!CursorIsOnTheWindow(scene.window)) --scene.window.CursorColumn;

    for (int step = 0; step < kKeysPerRun; ++step) {
      const Key key = keys.Next();
      // A full copy, because the check compares the whole text from before this key with the text
      // after it.
      const document::Document before = scene.document;
      scene.Press(key.input);
      const std::string where = "seed " + std::to_string(seed) + ", key " + std::to_string(step);
      // The asserts end the test at the first broken rule, as later keys would start from a bad
      // state and hide its cause.
      ASSERT_TRUE(WindowHolds(scene)) << where;
      ASSERT_TRUE(KeyKeptTheText(key, before, scene.document)) << where;
      ASSERT_TRUE(CursorIsOnTheWindow(scene.window)) << where;
    }
  }
}

}  // namespace
