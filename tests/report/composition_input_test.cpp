/*
 * Gives raw file bytes to report::LoadComposition and checks both outcomes of the variant it
 * returns. Bytes that are text must come back as a LoadedComposition with their encoding, line
 * ends and lines; the others as a Refusal whose reason is shown to be the right one.
 */
#include "report/composition_input.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "support/sjis_text.h"
#include "support/utf8_document.h"

namespace {

using report::Encoding;
using report::LineEnds;
using testing_support::Sjis;

struct Read {
  const char* name;
  std::string bytes;
  Encoding encoding;
  LineEnds lineEnds;
  std::vector<std::string> lines;  // UTF-8, lines 1 to n; LineCount is n + 1
  int substituted = 0;
};

const std::string kBom = "\xEF\xBB\xBF";

TEST(ReportInput, ReadsWhatThreeKindsOfEditorWrite) {
  // Plain ASCII such as "abc" reads the same in Shift-JIS and UTF-8, and is expected to count as
  // Shift-JIS.
  const Read cases[] = {
      {"as the program writes",
       Sjis("あ\r\n\r\nい\r\n") + "\x1a",
       Encoding::ShiftJis,
       LineEnds::CrLf,
       {"あ", "", "い"}},
      {"Shift-JIS with LF", Sjis("あ\nい"), Encoding::ShiftJis, LineEnds::Lf, {"あ", "い"}},
      {"UTF-8 with LF", "あ\nい\n", Encoding::Utf8, LineEnds::Lf, {"あ", "い"}},
      {"UTF-8 with a BOM and CR LF",
       kBom + "あ\r\nい",
       Encoding::Utf8WithBom,
       LineEnds::CrLf,
       {"あ", "い"}},
      {"UTF-8 with CR", "あ\rい", Encoding::Utf8, LineEnds::Cr, {"あ", "い"}},
      {"mixed ends", "あ\r\nい\nう", Encoding::Utf8, LineEnds::Mixed, {"あ", "い", "う"}},
      {"one line", "abc", Encoding::ShiftJis, LineEnds::None, {"abc"}},
      {"text after the end byte is not read",
       Sjis("あ\r\n") + "\x1a" + Sjis("い"),
       Encoding::ShiftJis,
       LineEnds::CrLf,
       {"あ"}},
      {"a character without Shift-JIS form",
       "あ😀い\n",
       Encoding::Utf8,
       LineEnds::Lf,
       {"あ〓い"},
       1},
  };
  for (const Read& c : cases) {
    SCOPED_TRACE(c.name);
    auto read = report::LoadComposition(c.bytes);
    // The message reads the Refusal only when the assertion fails, which is just when the variant
    // holds one.
    ASSERT_TRUE(std::holds_alternative<report::LoadedComposition>(read))
        << std::get<report::Refusal>(read).reason;
    const auto& loaded = std::get<report::LoadedComposition>(read);
    EXPECT_EQ(loaded.encoding, c.encoding);
    EXPECT_EQ(loaded.lineEnds, c.lineEnds);
    EXPECT_EQ(loaded.substituted, c.substituted);
    EXPECT_EQ(loaded.document->LineCount, static_cast<int>(c.lines.size()) + 1);
    std::vector<std::string> lines = testing_support::Utf8Lines(*loaded.document);
    // The document has one line more than the text, so "あ\nい" gives a LineCount of 3; that last
    // line is dropped before comparing.
    lines.pop_back();
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(ReportInput, FilesThatAreNoCompositionsAreRefusedWithTheReason) {
  std::string tooLong;
  for (int i = 0; i < 999; ++i) tooLong += "a\r\n";
  // Byte strings that hold a zero byte are built with their length, since a plain literal would
  // end at the first zero.
  const std::pair<std::string, std::string> cases[] = {
      {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "文字ではないバイトがあります"},
      {std::string("\xff\xfe\x42\x30", 4), "Shift-JIS でも UTF-8 でもありません"},
      {std::string("\x42\x30\x44\x30", 4) + std::string(1, '\0'), "文字ではないバイトがあります"},
      {kBom + "\x82\xa0", "UTF-8 の印がありますが"},
      {"\x1a", "中身がありません"},
      {" \r\n\t\r\n", "中身がありません"},
      {tooLong + "b", "998行より長い"},
      {std::string(5 * 1024 * 1024, 'a'), "大きすぎます"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    auto read = report::LoadComposition(bytes);
    ASSERT_TRUE(std::holds_alternative<report::Refusal>(read));
    // rfind from position 0 can match only at the start, so a row may give just the beginning of
    // the reason.
    EXPECT_EQ(std::get<report::Refusal>(read).reason.rfind(reason, 0), 0u)
        << std::get<report::Refusal>(read).reason;
  }
}

}  // namespace
