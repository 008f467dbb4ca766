// Each screen tells the keyboard what it reads next: typed text where a child writes words or
// names, keys everywhere else, so that an input method left on never turns a menu's digit or a
// y/n answer into text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/start_up.h"
#include "support/sjis_text.h"
#include "support/watching_keyboard.h"

namespace {

using platform::InputKind;
using testing_support::kEnter;
using testing_support::kEsc;
using testing_support::Sjis;
using testing_support::SpecialKey;
using testing_support::WatchedProgram;
using Expectation = testing_support::WatchingKeyboard::Expectation;

constexpr InputKind kKeys = InputKind::Keys;
constexpr InputKind kText = InputKind::Text;

std::string FunctionKey(int number) { return SpecialKey(static_cast<char>(58 + number)); }

struct Step {
  std::string key;
  InputKind kind;
  const char* where;  // the screen that reads the key
};

// Runs the whole program on the keys of `steps` and checks, key by key, what it expected.
std::vector<Expectation> CheckKinds(WatchedProgram& test, const std::vector<Step>& steps) {
  for (const Step& step : steps) test.keyboard.Push({step.key});
  try {
    shell::RunProgram(test.program);
  } catch (const platform::InputClosed&) {
  }
  const std::vector<Expectation>& expected = test.keyboard.Expected();
  EXPECT_EQ(expected.size(), steps.size());
  for (std::size_t i = 0; i < steps.size() && i < expected.size(); ++i) {
    EXPECT_EQ(expected[i].kind, steps[i].kind) << "key " << i << " at " << steps[i].where;
  }
  return expected;
}

TEST(ExpectedInput, EditorAndTypedWordsTakeTextMenusQuestionsAndWaitsTakeKeys) {
  WatchedProgram test;
  const std::vector<Step> steps = {
      {"2", kKeys, "main menu"},
      {Sjis("ねこ"), kText, "editor"},
      {FunctionKey(4), kText, "editor"},
      {"n", kKeys, "paragraphs: again (y/n)"},
      {FunctionKey(2), kText, "editor"},
      {"4", kKeys, "print: characters per line"},
      {"0", kKeys, "print: characters per line"},
      {kEnter, kKeys, "print: characters per line"},
      {"2", kKeys, "print: lines per page"},
      {"0", kKeys, "print: lines per page"},
      {kEnter, kKeys, "print: lines per page"},
      {"n", kKeys, "print? (Y/N)"},
      {FunctionKey(6), kText, "editor"},
      {Sjis("ねこ"), kText, "word to count"},
      {kEnter, kText, "word to count"},
      {"x", kKeys, "any key"},
      {kEsc, kText, "editor"},
      {"1", kKeys, "special menu"},
      {Sjis("ねこ"), kText, "word to replace"},
      {kEnter, kText, "word to replace"},
      {Sjis("いぬ"), kText, "replacement"},
      {kEnter, kText, "replacement"},
      {kEnter, kKeys, "replace: confirm"},
      {FunctionKey(1), kText, "editor"},
      {"3", kKeys, "closing menu"},
      {"3", kKeys, "main menu"},
  };
  const std::vector<Expectation> expected = CheckKinds(test, steps);
  ASSERT_EQ(expected.size(), steps.size());
  // Typed text appears at the editor's cursor and wraps at its line width, 40 after F2's answer;
  // a typed answer's next character goes after what was typed so far, on the question's row.
  EXPECT_EQ(expected[1], (Expectation{kText, 2, 1, 76}));
  EXPECT_EQ(expected[2], (Expectation{kText, 2, 5, 76}));
  EXPECT_EQ(expected[12], (Expectation{kText, 2, 1, 40}));
  EXPECT_EQ(expected[13], (Expectation{kText, 19, 31, 0}));
  EXPECT_EQ(expected[14], (Expectation{kText, 19, 35, 0}));
}

TEST(ExpectedInput, NameEntryTakesTextItsQuestionAndTheBrowserKeys) {
  const std::vector<Step> newFile = {
      {"1", kKeys, "main menu"},
      {"A:NEKO.TXT", kText, "name"},
      {kEnter, kText, "name"},
      {"y", kKeys, "no such file: a new one? (y/n)"},
      {FunctionKey(1), kText, "editor"},
      {"4", kKeys, "closing menu: go back"},
      {kEsc, kText, "editor"},
      {"5", kKeys, "special menu: back to the composition"},
      {SpecialKey(20), kText, "editor (Ctrl+T)"},
      {"3", kKeys, "main menu"},
  };
  WatchedProgram empty;
  CheckKinds(empty, newFile);

  const std::vector<Step> listed = {
      {"1", kKeys, "main menu"},    {"A:", kText, "name"},
      {kEnter, kText, "name"},      {SpecialKey(80), kKeys, "browser"},
      {kEnter, kKeys, "browser"},   {FunctionKey(1), kText, "editor, the file opened"},
      {"4", kKeys, "closing menu"},
  };
  WatchedProgram withFiles;
  withFiles.disk.AddFile("a:\\INU.TXT", Sjis("いぬ") + "\r\n\x1a");
  withFiles.disk.AddFile("a:\\SAKU.TXT", Sjis("ねこ") + "\r\n\x1a");
  CheckKinds(withFiles, listed);
}

}  // namespace
