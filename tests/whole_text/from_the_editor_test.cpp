// Esc in the editor opens the special menu; every way out of it restarts the editor screen.
#include <gtest/gtest.h>

#include "support/editor_scene.h"
#include "support/scripted_keyboard.h"

namespace {

using testing_support::kEnter;
using testing_support::kEsc;

TEST(SpecialMenuFromTheEditor, EveryChoiceRestartsTheEditorScreen) {
  struct Case {
    std::vector<std::string> keys;  // read by the menu and its dialogue
    std::vector<std::string> slots;
  };
  const std::vector<Case> cases = {
      {{"1", testing_support::Sjis("あめ"), kEnter, "x", kEnter, kEnter}, {"うみ", "x", ""}},
      {{"5"}, {"うみ", "あめ", ""}},
      {{"2", kEnter}, {"あめ", "うみ", ""}},
      {{"2", "n"}, {"うみ", "あめ", ""}},
      {{"3", kEnter}, {"うみ", "あめ", ""}},  // no sentence end: nothing to cut
  };
  for (const Case& c : cases) {
    testing_support::Scene scene({"うみ", "あめ", ""});
    for (const std::string& key : c.keys) scene.test.keyboard.Push(key);
    scene.Press(kEsc);
    EXPECT_EQ(scene.window.EditorRequest, editor::kRestartScreen);
    EXPECT_EQ(scene.test.keyboard.Remaining(), 0u);
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      EXPECT_EQ(scene.Slot(static_cast<int>(i) + 1), c.slots[i]) << c.keys.front();
    }
  }
}

}  // namespace
