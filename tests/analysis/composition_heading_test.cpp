/*
 * Checks what FindHeading takes as title and name from the lines before the first paragraph, which
 * in these cases begins with a full-width space. The heading comes back in Shift-JIS and is turned
 * into UTF-8 to be compared.
 */
#include "analysis/composition_heading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sjis/sjis.h"
#include "support/utf8_document.h"

namespace {

using testing_support::Utf8Document;

TEST(CompositionHeading, TheTitleAndTheNameLineBeforeTheFirstParagraph) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string title;
    std::string name;
  };
  const Case cases[] = {
      {"title, then a name line with its class",
       {"えんそく", "三年一組　あおき　はると", "　きのう、山へ行きました。"},
       "えんそく",
       "あおき はると"},
      {"empty lines between, a class in digits and a number",
       {"", "うんどうかい", "", "3年2組 12番　いとう　さくら", "　走りました。"},
       "うんどうかい",
       "いとう さくら"},
      {"a title alone", {"えんそく", "　きのう、山へ行きました。"}, "えんそく", ""},
      {"no heading at all", {"　きのう、山へ行きました。"}, "", ""},
      {"a line after the first paragraph is no name line",
       {"えんそく", "　行きました。", "あおき　はると"},
       "えんそく",
       ""},
      {"a name line of the class alone is kept whole",
       {"えんそく", "三年一組", "　行きました。"},
       "えんそく",
       "三年一組"},
      {"no text at all but headings", {"なつやすみ", "たなか　ゆい"}, "なつやすみ", "たなか ゆい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const analysis::CompositionHeading heading = analysis::FindHeading(Utf8Document(c.lines));
    EXPECT_EQ(sjis::ToUtf8(heading.title), c.title);
    EXPECT_EQ(sjis::ToUtf8(heading.name), c.name);
  }
}

}  // namespace
