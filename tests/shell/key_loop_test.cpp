// One key press through the editor's loop: dispatch, redraw, readout, cursor bar, and whole
// editing runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_keys.h"
#include "editor/editor_screen.h"
#include "shell/main_menu_screen.h"
#include "shell/run_editor.h"
#include "shell/start_up.h"
#include "support/editor_scene.h"
#include "support/scripted_keyboard.h"
#include "support/test_program.h"

namespace {

using testing_support::kBackspace;
using testing_support::kDown;
using testing_support::KeyOf;
using testing_support::kRight;
using testing_support::kUp;
using testing_support::Scene;
using testing_support::Sjis;
using testing_support::WindowHolds;

// Row 1 from column 68 on, where the position readout stands.
std::string Readout(const Scene& scene) {
  return sjis::ToUtf8(testing_support::RowText(scene.test.screen, 1).substr(67));
}

TEST(KeyDispatchTest, TwoUpsCollectedTogetherMatchNoKeyAndDoNothing) {
  Scene scene({"a", "b", "c"});
  scene.PutCursor(4, 1);
  scene.Press(kUp + kUp);
  EXPECT_EQ(scene.Cursor(), std::make_pair(4, 1));
}

TEST(KeyDispatchTest, TwoBackspacesCollectedTogetherDeleteOnce) {
  Scene scene({"abc"});
  scene.PutCursor(2, 4);
  scene.Press(kBackspace + kBackspace);
  EXPECT_EQ(scene.Slot(1), "ab");
}

TEST(KeyDispatchTest, ShiftedFunctionKeysHomeAndInsertDoNothing) {
  Scene scene({"abc"});
  scene.PutCursor(2, 2);
  for (const platform::Key key :
       {platform::Key::ShiftF1, platform::Key::ShiftF2, platform::Key::ShiftF10,
        platform::Key::Home, platform::Key::Insert}) {
    scene.Press(KeyOf(key));
    EXPECT_EQ(scene.Slot(1), "abc");
    EXPECT_EQ(scene.Cursor(), std::make_pair(2, 2));
  }
}

TEST(KeyDispatchTest, AfterTypingTheReadoutShowsThePositionBeforeIt) {
  Scene scene({"abc"});
  scene.Press(kRight);
  EXPECT_EQ(Readout(scene), " 1行  2列");
  scene.Type("xyz");
  EXPECT_EQ(Readout(scene), " 1行  2列");
  scene.Press(kDown);
  EXPECT_EQ(Readout(scene), " 2行  5列");
}

TEST(KeyDispatchTest, ReadoutIsInColour1AndLeavesColour7) {
  Scene scene({"abc"});
  scene.PutCursor(11, 45);
  editor::WritePositionReadout(scene.test.screen, scene.window);
  EXPECT_EQ(Readout(scene), "10行 45列");
  EXPECT_EQ(scene.test.screen.Cell(1, 68).colour, 1);
  EXPECT_EQ(scene.test.screen.Colour(), 7);
  EXPECT_EQ(scene.test.screen.Row(), 11);
  EXPECT_EQ(scene.test.screen.Column(), 45);
}

TEST(DrawWindowTest, DrawsFromTheLineAboveTheFirstOneAsked) {
  Scene scene({"one", "two", "three"});
  editor::DrawWindow(scene.test.screen, scene.window, 3);
  EXPECT_EQ(scene.Row(2), "");
  EXPECT_EQ(scene.Row(3), "two↵");
  EXPECT_EQ(scene.Row(4), "three↵");
  editor::DrawWindow(scene.test.screen, scene.window, 1);
  EXPECT_EQ(scene.Row(2), "one↵");
  EXPECT_EQ(scene.Row(17), "↵");
}

TEST(CursorBarTest, IsAnUnderlineUnderTheCursorThatASecondPutRemoves) {
  Scene scene({"abc"});
  shell::MakeCursorBar(scene.program, 2);
  scene.test.screen.SetMode(0, 1, 0, 0);
  scene.PutCursor(5, 10);
  editor::ToggleCursorBar(scene.program, scene.window);
  // Columns 10 and 11, the bottom edge of row 5: x 72 to 87, y 98 to 100.
  EXPECT_EQ(scene.test.screen.Pixel(0, 72, 98), 2);
  EXPECT_EQ(scene.test.screen.Pixel(0, 87, 100), 2);
  EXPECT_EQ(scene.test.screen.Pixel(0, 88, 98), 0);
  editor::ToggleCursorBar(scene.program, scene.window);
  EXPECT_EQ(scene.test.screen.Pixel(0, 72, 98), 0);
}

// A whole editing run on a new composition, its keys given up front; the run is left when the
// keys are used up. The run keeps its own window: the screen shows where its cursor is.
struct EditingRun {
  Scene scene{std::vector<std::string>{}};

  explicit EditingRun(const std::vector<std::string>& keys) {
    scene.program.FileName = Sjis("ｱﾀﾗｼｲ.txt");
    scene.document.LineCount = 22;
    shell::MakeCursorBar(scene.program, 2);
    for (const std::string& key : keys) scene.test.keyboard.Push(key);
    EXPECT_THROW(shell::RunEditorWithMenu(scene.program), platform::InputClosed);
  }
};

TEST(RunEditorTest, ShowsTheTitleBarTheReadoutAndTheWindow) {
  EditingRun run({});
  const Scene& scene = run.scene;
  EXPECT_EQ(testing_support::RowText(scene.test.screen, 1).substr(4, 9), Sjis("ｱﾀﾗｼｲ.txt"));
  EXPECT_EQ(Readout(scene), " 1行  1列");
  for (int row = 2; row <= 17; ++row) EXPECT_EQ(scene.Row(row), "↵") << "row " << row;
  // Waiting for a key with the bar under row 2, column 1.
  EXPECT_EQ(scene.test.screen.Pixel(0, 0, 38), 2);
  EXPECT_TRUE(WindowHolds(scene));
}

TEST(RunEditorTest, TypedTextIsShownAndStored) {
  EditingRun run({Sjis("さくぶん"), "\r", "ok"});
  const Scene& scene = run.scene;
  EXPECT_EQ(scene.Slot(1), "さくぶん");
  EXPECT_EQ(scene.Slot(2), "ok");
  EXPECT_EQ(scene.Row(2), "さくぶん↵");
  EXPECT_EQ(scene.Row(3), "ok↵");
  // The bar moved with the cursor: only its place now is coloured.
  EXPECT_EQ(scene.test.screen.Pixel(0, 0, 38), 0);
  EXPECT_EQ(scene.test.screen.Pixel(0, 8 * 3 - 8, 20 * 3 - 2), 2);
}

TEST(RunEditorTest, AfterAnAnalysisTheEditorComesBackAtTheTopWithTheTextUnchanged) {
  EditingRun run({"abc", std::string(editor::kDownKey), std::string(editor::kDownKey),
                  KeyOf(platform::Key::F3), " "});
  const Scene& scene = run.scene;
  EXPECT_EQ(scene.Slot(1), "abc");
  EXPECT_EQ(scene.Row(2), "abc↵");
  EXPECT_EQ(Readout(scene), " 1行  1列");
  EXPECT_EQ(scene.test.screen.Pixel(0, 0, 38), 2);
}

TEST(RunEditorTest, CtrlTOpensTheMainMenuAndItsLastItemComesBackToTheText) {
  EditingRun run({"abc", std::string(editor::kDownKey), "\x14", "3"});
  const Scene& scene = run.scene;
  EXPECT_EQ(scene.Slot(1), "abc");
  EXPECT_EQ(scene.Row(2), "abc↵");
  EXPECT_EQ(Readout(scene), " 1行  1列");
  EXPECT_EQ(scene.test.screen.Pixel(0, 0, 38), 2);
}

// The test builds check the window against the text between keys, also where NDEBUG is defined.
TEST(RunEditorDeathTest, AWindowOutOfStepWithTheTextStopsTheRunAtTheNextKey) {
#if defined(NDEBUG) && !defined(DONDON_CHECK_INVARIANTS)
  GTEST_SKIP() << "this build does not check the window between keys "
                  "(configure with -DDONDON_CHECK_INVARIANTS=ON, as tools/run-tests.sh does)";
#endif
  const auto run = [] {
    testing_support::TestProgram test;
    program::Program& program = test.program;
    testing_support::ScriptedKeyboard& keyboard = test.keyboard;
    program.FileName = Sjis("ｱﾀﾗｼｲ.txt");
    program.document.LineCount = 22;
    // Slot 1 changes behind the window's back, as after a handler that forgot to lay the
    // window out again; then comes a key that changes nothing (Insert).
    keyboard.Check([&] { program.document.TextBuffer[1] = "changed"; });
    keyboard.Push(KeyOf(platform::Key::Insert));
    shell::RunEditorWithMenu(program);
  };
  EXPECT_DEATH(run(), "editor window out of step with the document: window line 1");
}

}  // namespace

namespace {

TEST(RecoveryTest, AnEditingRunStoppedFromOutsideKeepsItsCompositionInANewFile) {
  EditingRun run({"abc", "\r", Sjis("いろは")});
  Scene& scene = run.scene;
  scene.test.disk.AddFile("a:\\RECOV001.TXT", "older");
  const auto written = shell::WriteRecoveryComposition(scene.program);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, "a:\\RECOV002.TXT");
  const std::string& bytes = *scene.test.disk.File(*written);
  const std::string start = "abc\r\n" + Sjis("いろは") + "\r\n\r\n";
  EXPECT_EQ(bytes.substr(0, start.size()), start);
  EXPECT_EQ(bytes.back(), '\x1a');
  EXPECT_EQ(*scene.test.disk.File("a:\\RECOV001.TXT"), "older");
}

TEST(RecoveryTest, NothingIsWrittenWhenNoCompositionIsOpen) {
  Scene scene({"abc"});
  EXPECT_FALSE(shell::WriteRecoveryComposition(scene.program).has_value());
  EXPECT_TRUE(scene.test.disk.FileNames().empty());
}

}  // namespace
