#include "report/child_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using report::ChildClue;

TEST(ChildNames, TheFolderThenTheNameLineThenTheFileName) {
  const std::vector<ChildClue> clues = {
      {"hanako", "あおき はると", "ensoku", "class"},
      {"", "あおき はると", "ensoku", "class"},
      {"", "", "jiro", "class"},
  };
  EXPECT_EQ(report::ChildNames(clues),
            (std::vector<std::string>{"hanako", "あおき はると", "jiro"}));
}

// The same name found in one source is one child with several compositions; found in two
// sources it is two children, each told by where it was found.
TEST(ChildNames, TheSameNameFromTwoSourcesIsTwoChildren) {
  const std::vector<ChildClue> clues = {
      {"taro", "", "a", "1kumi"},      {"taro", "", "b", "1kumi"},
      {"taro", "", "a", "2kumi.zip"},  {"", "", "ensoku", "1kumi"},
      {"", "", "ensoku", "2kumi.zip"}, {"", "いとう さくら", "x", "2kumi.zip"},
  };
  EXPECT_EQ(report::ChildNames(clues),
            (std::vector<std::string>{"taro（1kumi）", "taro（1kumi）", "taro（2kumi.zip）",
                                      "ensoku（1kumi）", "ensoku（2kumi.zip）", "いとう さくら"}));
}

}  // namespace
