/*
 * Drives the special menu through whole dialogues and checks the text, the screens and the files
 * they leave. Run queues the keys, opens the menu and returns when the menu does; the watching
 * keyboard has by then copied the screen at every key taken, so BeforeKey can look back at any
 * step. Key numbers count from the menu choice, which is key 0, and a whole typed word is a single
 * key. The listing tests also copy the screen at each disk write, since no key is read while the
 * listing is being made.
 */
#include "whole_text/special_menu_screen.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "support/utf8_document.h"
#include "support/watching_keyboard.h"

namespace {

using testing_support::kDown;
using testing_support::kEnter;
using testing_support::RowUtf8;
using testing_support::Sjis;
using testing_support::Utf8Document;
using testing_support::Utf8Lines;
using testing_support::WatchedProgram;

class SpecialMenuTest : public ::testing::Test, public WatchedProgram {
 protected:
  SpecialMenuTest() : WatchedProgram({1995, 3, 14}) {}
  void SetText(const std::vector<std::string>& lines) { program.document = Utf8Document(lines); }
  // Opens the menu and runs it on the keys given; the editor must be asked to restart.
  void Run(const std::vector<std::string>& keys) {
    // Seen() keeps growing over the runs of one test, so its size before the new keys is where
    // this run's screens begin.
    firstKeyOfRun_ = keyboard.Seen().size();
    for (const std::string& key : keys) keyboard.Push({key});
    editor::EditorWindow window;
    // Starting from the other value proves that the menu itself asked for the restart.
    window.EditorRequest = editor::kKeepReading;
    whole_text::RunSpecialMenu(program, window);
    EXPECT_EQ(window.EditorRequest, editor::kRestartScreen);
    // A key left over means the dialogue ended early. With too few keys, InputClosed leaves
    // RunSpecialMenu and fails the test.
    EXPECT_EQ(keyboard.Remaining(), 0u);
    EXPECT_EQ(RowUtf8(screen, 10), "");  // left with the screen cleared
  }
  // The screen as it stood when the run took its key `k` (from 0).
  const screen::Screen& BeforeKey(std::size_t k) const {
    // at() throws when the run took fewer keys than `k` + 1, so a wrong index fails the test
    // instead of reading past the end.
    return keyboard.Seen().at(firstKeyOfRun_ + k);
  }

 private:
  // Index in keyboard.Seen() of the latest run's key 0. BeforeKey reaches only that run, so a
  // screen of an earlier run has to be checked before Run is called again.
  std::size_t firstKeyOfRun_ = 0;
};

TEST_F(SpecialMenuTest, PanelTextsAndColours) {
  SetText({"ねこ"});
  Run({"5"});
  const screen::Screen& menu = BeforeKey(0);
  const std::vector<std::pair<int, std::string>> rows = {
      {8, "                   D(^_^)D   とくべつメニュー   D(^_^)D"},
      {10, "                   こ と ば を お き か え る　 ･････ 1 ◆"},
      {11, "                   な 　ら 　べ 　か 　え　る 　･････ 2"},
      {12, "                   ぶ      ん      か      い   ･････ 3"},
      {13, "                   ことばのつかいかたをかきだす ･････ 4"},
      {14, "                   作　 文 　に 　も 　ど　 る  ･････ 5"},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(RowUtf8(menu, row), text) << row;
  // The rows start with 19 spaces, so column 20 holds their first visible character.
  EXPECT_EQ(menu.Cell(8, 20).colour, 5);
  EXPECT_EQ(menu.Cell(10, 20).colour, 1);
  EXPECT_EQ(menu.Cell(13, 20).colour, 1);
  EXPECT_EQ(menu.Cell(14, 20).colour, 4);
  // The panel over its shadow: colour 6 at the panel's corner, 14 where only the shadow lies.
  EXPECT_EQ(menu.Pixel(menu.DrawingPage(), 130, 123), 6);
  EXPECT_EQ(menu.Pixel(menu.DrawingPage(), 480, 305), 6);
  EXPECT_EQ(menu.Pixel(menu.DrawingPage(), 490, 312), 14);
  EXPECT_EQ(menu.Pixel(menu.DrawingPage(), 485, 140), 14);
  // Below the panel near its left end there is no shadow, because the shadow is shifted right as
  // well as down.
  EXPECT_EQ(menu.Pixel(menu.DrawingPage(), 135, 310), 0);
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"ねこ"}));
}

TEST_F(SpecialMenuTest, ChoiceFiveLeavesTheTextAlone) {
  SetText({"", "うみ", "あめ"});
  // Four steps down from choice 1 reach choice 5. The leading empty paragraph must stay in front
  // here, whereas choice 2 moves it to the end even when declined.
  Run({kDown, kDown, kDown, kDown, kEnter});
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"", "うみ", "あめ"}));
}

TEST_F(SpecialMenuTest, ReplaceAsksBothWordsAgainUntilEnter) {
  SetText({"ねこがねこと", "こねこ"});
  // Key 5, "y", declines the first pair, and keys 6 to 10 give the second pair and confirm it. Had
  // いぬ been put in on the way, the second ねこ would find nothing and とら could not appear below.
  Run({"1", Sjis("ねこ"), kEnter, Sjis("いぬ"), kEnter, "y",  //
       Sjis("ねこ"), kEnter, Sjis("とら"), kEnter, kEnter});
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"とらがとらと", "ことら"}));

  const screen::Screen& firstQuestion = BeforeKey(1);
  EXPECT_EQ(RowUtf8(firstQuestion, 10), "    D^_^D  ことばをおきかえるよ。");
  EXPECT_EQ(RowUtf8(firstQuestion, 11), "           もとにもどらないから、きをつけて。(^_^;");
  EXPECT_EQ(RowUtf8(firstQuestion, 14), "    なんということばを?");
  EXPECT_EQ(firstQuestion.Pixel(firstQuestion.DrawingPage(), 22, 175), 5);
  EXPECT_EQ(firstQuestion.Pixel(firstQuestion.DrawingPage(), 410, 240), 5);
  // The second question overwrites the start of the first one and its answer.
  EXPECT_EQ(RowUtf8(BeforeKey(3), 14), "    なんということばに?");
  const screen::Screen& confirmation = BeforeKey(5);
  EXPECT_EQ(RowUtf8(confirmation, 15), "    「ねこ」を、「いぬ」にします。いいですか？");
  EXPECT_EQ(RowUtf8(confirmation, 16), "    もしよかったらリターンキーをおしてね。");
  EXPECT_EQ(RowUtf8(confirmation, 17), "    ちがうときはべつのキーをおしてね。");
  // Any other key clears rows 14 to 17 and asks again.
  const screen::Screen& askedAgain = BeforeKey(6);
  EXPECT_EQ(RowUtf8(askedAgain, 14), "    なんということばを?");
  for (int row = 15; row <= 17; ++row) EXPECT_EQ(RowUtf8(askedAgain, row), "") << row;
}

TEST_F(SpecialMenuTest, ReplaceWithAnEmptyOldWordChangesNothing) {
  SetText({"ねこ"});
  // Enter alone gives an empty old word. The new word and the confirmation are still asked, but
  // nothing is replaced, although an empty string could be matched at every position.
  Run({"1", kEnter, Sjis("いぬ"), kEnter, kEnter});
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"ねこ"}));
}

TEST_F(SpecialMenuTest, SortConfirmedOrDeclined) {
  struct Case {
    std::string key;
    std::vector<std::string> lines, result;
  };
  const std::vector<Case> cases = {
      {kEnter, {"う", "あ", "い", ""}, {"あ", "い", "う", ""}},
      {"n", {"", "", "う", "あ"}, {"う", "あ", "", ""}},  // declined: only the empty lines move
  };
  for (const Case& c : cases) {
    SetText(c.lines);
    Run({"2", c.key});
    EXPECT_EQ(Utf8Lines(program.document), c.result);
    const screen::Screen& confirmation = BeforeKey(1);
    EXPECT_EQ(RowUtf8(confirmation, 10), "    D^_^D  だんらくをならべかえるよ。");
    EXPECT_EQ(RowUtf8(confirmation, 17), "    　　　 やめるときはべつのキーをおしてね。");
    EXPECT_EQ(confirmation.Pixel(confirmation.DrawingPage(), 410, 220), 5);
  }
}

TEST_F(SpecialMenuTest, SplitConfirmedOrDeclined) {
  SetText({"あ。い。", ""});
  Run({"3", "\x1b"});
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"あ。い。", ""}));
  EXPECT_EQ(RowUtf8(BeforeKey(1), 13), "           かくだんらくを文にぶんかいします。");

  // The declined run left the text as it was, so the same document can be used again. The cut
  // takes one new slot and the empty paragraph moves from 2 to 3.
  Run({"3", kEnter});
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"あ。", "い。", ""}));
}

TEST_F(SpecialMenuTest, SplitTellsTheChildWhenTheBufferIsFull) {
  SetText({"あ。い。う。"});
  // The raised count leaves one free slot: the first cut uses it, and い。う。 stays joined because
  // the second finds none. The "x" is the key that the message waits for.
  program.document.LineCount = document::kLastSlot - 1;
  Run({"3", kEnter, "x"});
  EXPECT_EQ(program.document.LineCount, document::kLastSlot);
  EXPECT_EQ(Utf8Lines(program.document).front(), "あ。");
  EXPECT_EQ(Utf8Lines(program.document)[1], "い。う。");
  EXPECT_EQ(RowUtf8(BeforeKey(2), 10),
            "    P(+_+)P  作文がながすぎて、これいじょうぶんかいできないよ。");
}

// Starts from a composition that has a file name, which the listing prints in its heading and
// refuses as its own name. The hook set in SetUp copies the screen at every write, before a test
// queues its keys.
class WordListingTest : public SpecialMenuTest {
 protected:
  void SetUp() override {
    SetText({"ねこ", ""});
    program.FileName = "a:\\SAKU.TXT";
    disk.onWrite = [this] { screensAtWrites.push_back(screen); };
  }
  std::vector<screen::Screen> screensAtWrites;
};

TEST_F(WordListingTest, WritesTheListingAsACompositionFile) {
  Run({"4", kEnter, Sjis("ねこ"), kEnter, "a:LIST.TXT", kEnter});
  // The full-width space takes several bytes in UTF-8, so the string constructor that repeats one
  // char cannot build this padding.
  std::string spaces14;
  for (int i = 0; i < 14; ++i) spaces14 += "　";
  const std::string longRule = "　" + std::string(59, '=') + " \r\n";
  const std::string shortRule = "　" + std::string(50, '=') + " \r\n";
  const std::string expected = longRule + "  さくぶんファイルはa:\\SAKU.TXT  / 1995-03-14 \r\n" +
                               longRule + "  1D  1B " + spaces14 + "  ねこ  " + spaces14 + "\r\n" +
                               shortRule + "　「ねこ」はぜんぶで 1 ありました．\r\n" +
                               "　( D は「だんらく」、 B は「ぶん」のばんごうです。) \r\n" +
                               shortRule;
  ASSERT_NE(disk.File("a:\\LIST.TXT"), nullptr);
  // The name typed without a backslash is stored as a:\LIST.TXT. The closing 0x1A byte is the DOS
  // end-of-file mark and is added after the conversion to Shift-JIS.
  EXPECT_EQ(*disk.File("a:\\LIST.TXT"), Sjis(expected) + "\x1a");
  EXPECT_EQ(disk.FileNames().size(), 1u);
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"ねこ", ""}));

  const screen::Screen& confirmation = BeforeKey(1);
  EXPECT_EQ(RowUtf8(confirmation, 10), "    D(^_^)D  ことばのつかいかたをしらべるよ。");
  EXPECT_EQ(RowUtf8(confirmation, 17), "    　　　   やめるときはべつのキーをおしてください。");
  EXPECT_EQ(confirmation.Pixel(confirmation.DrawingPage(), 420, 220), 5);
  const screen::Screen& wordQuestion = BeforeKey(2);
  EXPECT_EQ(RowUtf8(wordQuestion, 8), "    しらべることばはなんですか?");
  EXPECT_EQ(RowUtf8(wordQuestion, 10), "");
  EXPECT_EQ(RowUtf8(BeforeKey(4), 10),
            "                   D^_^D　いちらんひょうのなまえをきめてね。");

  ASSERT_EQ(screensAtWrites.size(), 1u);
  const screen::Screen& working = screensAtWrites.front();
  EXPECT_EQ(RowUtf8(working, 11), "              い ま し ら べ て い ま す ！");
  // The message has its own colour in the cells, while the drawing colour is already back at 7
  // when the write happens.
  EXPECT_EQ(working.Cell(11, 15).colour, 18);
  EXPECT_EQ(working.Colour(), 7);
}

TEST_F(WordListingTest, RefusesTheCompositionsOwnNameInAnyLetterCase) {
  // Key 4 names the composition's own file in other letter case, so the name is asked again and
  // key 6 answers. Had the first name been taken, the last two keys would remain and Run would
  // fail.
  Run({"4", kEnter, Sjis("ねこ"), kEnter, "a:\\saku.Txt", kEnter, "a:LIST.TXT", kEnter});
  EXPECT_EQ(disk.FileNames().size(), 1u);
  EXPECT_NE(disk.File("a:\\LIST.TXT"), nullptr);
}

TEST_F(WordListingTest, DeclinedWritesNothing) {
  Run({"4", "n"});
  EXPECT_TRUE(disk.FileNames().empty());
  EXPECT_TRUE(screensAtWrites.empty());
}

TEST_F(WordListingTest, FailedWriteIsToldAndLeavesTheCompositionAlone) {
  disk.FailWrites(platform::kDiskFull);
  Run({"4", kEnter, Sjis("ねこ"), kEnter, "a:LIST.TXT", kEnter, "x"});
  // The hook runs for the failing write too, so one copy means one attempt and no retry.
  EXPECT_EQ(screensAtWrites.size(), 1u);
  EXPECT_TRUE(disk.FileNames().empty());
  EXPECT_EQ(Utf8Lines(program.document), (std::vector<std::string>{"ねこ", ""}));
  EXPECT_EQ(RowUtf8(BeforeKey(6), 10), "    P(+_+)P  いちらんひょうのファイルがかけなかったよ。");
}

}  // namespace
