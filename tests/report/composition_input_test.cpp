/*
 * Checks that composition bytes load as lines with the right encoding, line ends and count of
 * replaced characters, and that encodings and line ends have the names and keys a report shows for
 * them.
 */
#include "report/composition_input.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "support/utf8_document.h"

namespace {

using report::Encoding;
using report::LineEnds;

// The report counts the empty paragraph the editor opens after a file's lines; what it reads or
// refuses is the system's one reader's, tried with every caller in tests/files.
TEST(ReportInput, ACompositionIsItsLinesAndTheEmptyParagraphAfterThem) {
  // The bytes are a UTF-8 byte order mark, あ, a line feed, an emoji and a line feed.
  auto read = report::LoadComposition("\xEF\xBB\xBF\xE3\x81\x82\n\xF0\x9F\x98\x80\n");
  ASSERT_TRUE(std::holds_alternative<report::LoadedComposition>(read));
  const auto& loaded = std::get<report::LoadedComposition>(read);
  EXPECT_EQ(loaded.encoding, Encoding::Utf8WithMark);
  EXPECT_EQ(loaded.lineEnds, LineEnds::Lf);
  // The emoji is replaced by 〓 and counted once; the byte order mark is neither a character nor a
  // substitution.
  EXPECT_EQ(loaded.substituted, 1);
  EXPECT_EQ(testing_support::Utf8Lines(*loaded.document),
            (std::vector<std::string>{"あ", "〓", ""}));
}

TEST(ReportInput, EveryEncodingAndLineEndHasANameAndAKey) {
  const std::pair<Encoding, const char*> encodings[] = {
      {Encoding::ShiftJis, "shift_jis"},           {Encoding::Utf8, "utf-8"},
      {Encoding::Utf8WithMark, "utf-8-bom"},       {Encoding::Utf16Le, "utf-16le"},
      {Encoding::Utf16LeWithMark, "utf-16le-bom"}, {Encoding::Utf16Be, "utf-16be"},
      {Encoding::Utf16BeWithMark, "utf-16be-bom"}};
  // The keys are compared exactly, the names just for not being empty. A new encoding needs its
  // own row above to be covered.
  for (const auto& [encoding, key] : encodings) {
    EXPECT_EQ(report::EncodingKey(encoding), key);
    EXPECT_FALSE(report::EncodingName(encoding).empty()) << key;
  }
  EXPECT_EQ(report::EncodingName(Encoding::Utf16BeWithMark), "UTF-16BE（BOMつき）");
  EXPECT_EQ(report::LineEndsKey(LineEnds::Mixed), "mixed");
  EXPECT_EQ(report::LineEndsName(LineEnds::Cr), "CR");
}

}  // namespace
