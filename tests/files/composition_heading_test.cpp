#include "files/composition_heading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/utf8_document.h"

namespace {

using testing_support::Utf8Document;

TEST(CompositionHeading, TheTitleAndTheChildAreTakenFromTheLinesBeforeTheFirstParagraph) {
  const struct {
    std::vector<std::string> lines;
    std::string title;
    std::string child;
  } cases[] = {
      // The class before the name, as the name line is taught, in the forms children write.
      {{"えんそく", "三年一組　あおき　はると", "　きのう、山へ行きました。"},
       "えんそく",
       "あおき はると"},
      {{"えんそく", "３年２組　１２番　いとう　さくら", "　たのしかった。"},
       "えんそく",
       "いとう さくら"},
      {{"えんそく", "1ねん2くみ うえだ ゆい", "たのしかった。"}, "えんそく", "うえだ ゆい"},
      {{"えんそく", "二年A組　木村花子", "たのしかった。"}, "えんそく", "木村花子"},
      // A name line apart from the title by an empty line, and a heading of the name line alone.
      {{"　えんそく　", "", "三年一組　あおき　はると", "たのしかった。"},
       "えんそく",
       "あおき はると"},
      {{"三年一組　あおき　はると", "　たのしかった。"}, "", "あおき はると"},
      // Without a class: the short line right after the title with a space between two names.
      {{"えんそく", "あおき　はると", "たのしかった。"}, "えんそく", "あおき はると"},
      // No name line: a subtitle, a long line, a line after an empty one, a text with no heading.
      {{"えんそく", "山の上で", "たのしかった。"}, "えんそく", ""},
      {{"えんそく", "みんなで　山へ　行った　日の　ことを　書きます", "たのしかった。"},
       "えんそく",
       ""},
      {{"えんそく", "", "あおき　はると", "たのしかった。"}, "えんそく", ""},
      {{"きのう、山へ行きました。", "三年一組　あおき　はると"}, "", ""},
      {{}, "", ""},
  };
  for (const auto& c : cases) {
    const files::CompositionHeading heading = files::ReadHeading(Utf8Document(c.lines));
    const std::string first = c.lines.empty() ? "(none)" : c.lines[0];
    EXPECT_EQ(heading.title, c.title) << first;
    EXPECT_EQ(heading.child, c.child) << first;
  }
}

}  // namespace
