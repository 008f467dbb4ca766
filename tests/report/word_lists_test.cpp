/*
 * Checks what ReadWordLists answers for a folder of word lists: the lists themselves, or a string
 * saying what is wrong. One scratch folder passes through three states in turn, and each step
 * builds on the files the step before left there, so their order matters.
 */
#include "report/word_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <variant>

#include "support/host_files.h"

namespace {

namespace fs = std::filesystem;

// A teacher's folder of lists where one is missing or holds a word the program cannot hold is
// refused, naming the file and, for a word, its line.
TEST(ReportWordLists, AMissingListOrAnUnholdableWordIsNamed) {
  const fs::path folder =
      fs::temp_directory_path() / ("dondon-word-lists-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  for (const char* name :
       {"spoken-forms.txt", "doubled-expressions.txt", "ra-dropping-verbs.txt"}) {
    testing_support::WriteHostFile(folder / name, "けど\n");
  }
  // Of the lists written so far openers.txt alone is absent, so its path has to stand in the
  // message.
  const auto missing = report::ReadWordLists(folder);
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing),
            "cannot read the word list " + (folder / "openers.txt").string());

  // The first line is a good word; the emoji on the second has no Shift-JIS form, hence the ":2"
  // expected below.
  testing_support::WriteHostFile(folder / "openers.txt", "でも\n😀\n");
  const auto unholdable = report::ReadWordLists(folder);
  ASSERT_TRUE(std::holds_alternative<std::string>(unholdable));
  EXPECT_EQ(std::get<std::string>(unholdable),
            (folder / "openers.txt").string() +
                ":2: not a word the program can hold (UTF-8, characters of Shift-JIS)");

  testing_support::WriteHostFile(folder / "openers.txt", "でも\n");
  const auto read = report::ReadWordLists(folder);
  ASSERT_TRUE(std::holds_alternative<report::WordLists>(read));
  EXPECT_EQ(std::get<report::WordLists>(read).openers.words.size(), 1u);
  fs::remove_all(folder);
}

}  // namespace
