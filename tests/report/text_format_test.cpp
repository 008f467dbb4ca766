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

// Escapes at the start, the end and side by side, between runs of text that need none; what is
// appended follows what was there.
TEST(ReportTextFormat, JsonStringsAndHtmlEscapedRunByRun) {
  const std::pair<std::string, std::string> json[] = {
      {"", "\"\""},
      {"作文", "\"作文\""},
      {"\"a\\b\"", "\"\\\"a\\\\b\\\"\""},
      {"\t\n\x01x\x1f", "\"\\u0009\\u000a\\u0001x\\u001f\""},
      {"ぼく\x7fと", "\"ぼく\x7fと\""},
  };
  for (const auto& [text, quoted] : json) EXPECT_EQ(report::JsonString(text), quoted) << text;
  const std::pair<std::string, std::string> html[] = {
      {"", ""},
      {"&&", "&amp;&amp;"},
      {"<ぼく>", "&lt;ぼく&gt;"},
      {"はなこ", "はなこ"},
  };
  for (const auto& [text, escaped] : html) EXPECT_EQ(report::EscapeHtml(text), escaped) << text;
  std::string out = "<p>";
  report::AppendEscapedHtml(out, "a'b");
  report::AppendJsonString(out, "c");
  EXPECT_EQ(out, "<p>a&#39;b\"c\"");
}

}  // namespace
