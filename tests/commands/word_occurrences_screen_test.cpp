/*
 * Runs the word-count dialogue against a keyboard that keeps a copy of the screen for each key it
 * is asked for, so a test can look back at what stood there in the middle of a command. Searching
 * puts the text and a drawn strip in place first, because CountWord takes the strip off and later
 * brings it back. The typed word goes in before Enter, and one more key ends the display of the
 * answer. The last test goes through F6 to check what the editor window keeps.
 */
#include "commands/word_occurrences_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/function_keys.h"
#include "support/screen_text.h"
#include "support/scripted_keyboard.h"
#include "support/utf8_document.h"
#include "support/watching_keyboard.h"

namespace {

using testing_support::RowText;
using testing_support::Sjis;
using testing_support::WatchedProgram;

constexpr int kStripX = 2;
constexpr int kStripY = 358;

// A program showing a stand-in function-key strip where the editor shows it.
struct Searching {
  explicit Searching(const std::vector<std::string>& lines) {
    test.program.document = testing_support::Utf8Document(lines);
    screen::Image& strip = test.program.FunctionKeyStrip;
    strip.width = 633;
    strip.height = 22;
    // One colour throughout, so single pixels are enough to tell whether the strip is there: 6
    // when it is drawn on an empty screen and 0 once it is off. Drawing the same image with XOR a
    // second time erases it.
    strip.pixels.assign(633 * 22, 6);
    test.screen.PutXor(kStripX, kStripY, strip);
  }
  WatchedProgram test;
};

TEST(CountWord, AsksBelowTheWindowAndAnswersOnRowNineteen) {
  struct Case {
    const char* name;
    std::vector<std::string> typed;
    std::string answer;  // row 19 while the answer is shown
    std::string word;
  };
  const Case cases[] = {
      {"found_three_times", {"ねこ", "\r"}, "    「ねこ」は 3 ありました。", "ねこ"},
      {"not_found", {"いぬ", "\r"}, "    「いぬ」は 0 ありました。", "いぬ"},
      {"empty_answer", {"\r"}, "    「」は 0 ありました。", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ねこ occurs once in the first line and twice in the second; ね and こ on separate lines do not
    // join, which makes 3.
    Searching searching({"くろいねこ", "ねこねこ", "ね", "こ"});
    WatchedProgram& test = searching.test;
    for (const std::string& key : c.typed) test.keyboard.Push({Sjis(key)});
    test.keyboard.Push({"x"});
    // An old word that must be replaced, even by an empty answer.
    std::string searchWord = "old";
    commands::CountWord(test.program, searchWord);
    EXPECT_EQ(searchWord, Sjis(c.word));
    // The screen at the last key asked for, which is the "x" that closes the answer.
    const screen::Screen& shown = test.keyboard.Seen().back();
    EXPECT_EQ(RowText(shown, 19), Sjis(c.answer));
    EXPECT_EQ(RowText(shown, 18), "");
    // The strip is off the screen while the answer is shown, and back afterwards.
    EXPECT_EQ(shown.Pixel(0, kStripX, kStripY), 0);
    EXPECT_EQ(test.screen.Pixel(0, kStripX, kStripY), 6);
    // The bottom right pixel of the 633 by 22 strip, so the whole image is back and not just its
    // first corner.
    EXPECT_EQ(test.screen.Pixel(0, kStripX + 632, kStripY + 21), 6);
    EXPECT_EQ(RowText(test.screen, 19), "");
    EXPECT_EQ(test.keyboard.Remaining(), 0u);
  }
}

TEST(CountWord, TheQuestionStandsOnRowNineteenWhileTyping) {
  Searching searching({"ねこ"});
  WatchedProgram& test = searching.test;
  test.keyboard.Push({Sjis("ね"), "\r", "x"});
  std::string searchWord;
  commands::CountWord(test.program, searchWord);
  const std::string question = Sjis("    さがすことばはなんですか? ");
  // The first screen dates from before anything was typed. RowText leaves out the spaces at the
  // end of a row, so the question's last space is added back.
  EXPECT_EQ(RowText(test.keyboard.Seen()[0], 19) + " ", question);
}

TEST(CountWord, F6KeepsTheWordForFindNextAndRestartsTheEditor) {
  Searching searching({"ねこ"});
  WatchedProgram& test = searching.test;
  test.keyboard.Push({Sjis("ねこ"), "\r", "x"});
  editor::EditorWindow window;
  // Links a window line to the only paragraph, as the editor would have done before F6 is pressed.
  window.WindowLineSource[1] = 1;
  commands::RunFunctionKeyCommand(test.program, window, testing_support::KeyOf(platform::Key::F6));
  EXPECT_EQ(window.SearchWord, Sjis("ねこ"));
  EXPECT_EQ(window.EditorRequest, editor::kRestartScreen);
  // Counting must leave the text as it was.
  EXPECT_EQ(test.program.document.TextBuffer[1], Sjis("ねこ"));
}

}  // namespace
