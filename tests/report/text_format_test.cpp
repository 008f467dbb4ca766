/*
 * Checks the report's text helpers: decimals written from scaled integers, HTML escaping, and
 * paths brought to UTF-8.
 */
#include "report/text_format.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportTextFormat, DecimalsAsTheProgramWritesThem) {
  // The value is the number times ten to the power of `decimals`. Trailing zeros go, and the point
  // with them: 2340 is 23.40, written 23.4, and 1500 is 15.
  const std::tuple<long long, int, const char*> cases[] = {
      {2340, 2, "23.4"}, {3333, 2, "33.33"}, {1500, 2, "15"},  {5, 2, "0.05"},
      {283, 1, "28.3"},  {0, 1, "0"},        {-15, 1, "-1.5"},
  };
  for (const auto& [value, decimals, text] : cases) {
    EXPECT_EQ(report::ScaledDecimal(value, decimals), text) << value;
  }
}

TEST(ReportTextFormat, HtmlEscapesAndPathsAsUtf8) {
  EXPECT_EQ(report::EscapeHtml("<a href=\"x\">'&'</a>"),
            "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
  EXPECT_EQ(report::Utf8Path("作文/はなこ.txt"), "作文/はなこ.txt");
  // 作文 in Shift-JIS, as a name on an old disk.
  EXPECT_EQ(report::Utf8Path(std::string("\x8d\xec\x95\xb6.txt")), "作文.txt");
}

}  // namespace
