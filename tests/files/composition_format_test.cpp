/*
 * Checks both directions of the composition file format in memory: ParseComposition turns bytes
 * into lines, FormatComposition turns lines into bytes. A table of byte strings fixes the reading
 * rules, and later tests feed parsed lines back to the writer or generate files around the
 * 998-line limit. Besides the lines, the parse result carries two flags, textBeyondLast and
 * bytesLeftOut, which tell harmless trimming from lost content.
 */
#include "files/composition_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string kA = "\x82\xa0";  // "あ"
const std::string kI = "\x82\xa2";  // "い"

struct ReadCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
  // Stays false when saving only adds bytes: "ab\r\ncd" has no last line end, yet both lines
  // survive and the save merely appends CR LF and the end byte.
  bool leftOut = false;  // a save of the lines would not give every byte back
};

class ReadingRules : public testing::TestWithParam<ReadCase> {};

// Every row is far shorter than 998 lines, so textBeyondLast must be false throughout; a row that
// passes the limit needs a test of its own.
TEST_P(ReadingRules, GiveTheseLines) {
  const ReadCase& c = GetParam();
  const files::CompositionLines read = files::ParseComposition(c.bytes);
  EXPECT_EQ(read.lines, c.lines) << c.what;
  EXPECT_FALSE(read.textBeyondLast) << c.what;
  EXPECT_EQ(read.bytesLeftOut, c.leftOut) << c.what;
}

// Literals are split after \x1a and \xfe because a hex escape swallows following hex digits such
// as a, b or e. Rows with NUL bytes need the s suffix, since a plain literal would end at the
// first NUL. In "a\0b\r\0\nc\0" the NUL between CR and LF does not part them: they still make one
// line end, giving "ab" and "c". The lone lead byte row shows that 0x82 does not take the CR after
// it as its second half.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingRules,
    testing::Values(
        ReadCase{"empty file", "", {}},
        ReadCase{"end byte first",
                 "\x1a"
                 "abc\r\n",
                 {},
                 true},
        ReadCase{"CR LF lines and an empty one", kA + "\r\n\r\n" + kI + "\r\n\x1a", {kA, "", kI}},
        ReadCase{"last line without a line end", "ab\r\ncd", {"ab", "cd"}},
        ReadCase{"end byte in the middle of a line",
                 "ab\r\ncd\x1a"
                 "ef\r\n",
                 {"ab", "cd"},
                 true},
        ReadCase{"LF alone stays in the line", "ab\ncd\nef\n", {"ab\ncd\nef\n"}},
        ReadCase{"CR right after a lone LF stays too", "ab\n\rcd\r\n", {"ab\n\rcd"}},
        ReadCase{"CR alone ends a line", "ab\rcd\r", {"ab", "cd"}},
        ReadCase{"CR takes only one LF", "ab\r\n\ncd\r\n", {"ab", "\ncd"}},
        ReadCase{"NUL bytes dropped", "a\0b\r\0\nc\0"s, {"ab", "c"}, true},
        ReadCase{"only NUL bytes", "\0\0"s, {}, true},
        ReadCase{"NUL bytes after the last line end", "ab\r\n\0\0\x1a"s, {"ab"}, true},
        ReadCase{"lone lead byte before CR", "a\x82\r\nb\r\n", {"a\x82", "b"}},
        ReadCase{
            "invalid Shift-JIS kept byte for byte", "\xff\xfe\x80\xa0\r\n", {"\xff\xfe\x80\xa0"}},
        ReadCase{"trailing CR LF gives no extra line", "ab\r\n", {"ab"}},
        ReadCase{"UTF-16 with its byte order mark",
                 "\xff\xfe"
                 "a\0b\0\r\0\n\0"s,
                 {"\xff\xfe"
                  "ab"},
                 true},
        ReadCase{"the end byte last", "ab\r\n\x1a", {"ab"}}));

TEST(CompositionFormat, WritesEveryLineWithCrLfAndTheEndByte) {
  const std::vector<std::string> lines = {kA, "", kI, ""};
  EXPECT_EQ(files::FormatComposition(lines), kA + "\r\n\r\n" + kI + "\r\n\r\n\x1a");
  EXPECT_EQ(files::FormatComposition({}), "\x1a");
}

TEST(CompositionFormat, LoadedAndSavedGivesThePredictedBytes) {
  // A document read from n lines is saved with n + 1, the last one empty.
  const std::string file = kA + "\r\n\r\n" + kI + "\r\n\x1a";
  std::vector<std::string> document = files::ParseComposition(file).lines;
  document.emplace_back();
  EXPECT_EQ(files::FormatComposition(document), kA + "\r\n\r\n" + kI + "\r\n\r\n\x1a");
}

// Adds no end byte, so callers can append more lines or place the end byte themselves.
std::string Lines(int count, const std::string& text) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += text + "\r\n";
  return bytes;
}

TEST(CompositionFormat, ReadsAtMost998Lines) {
  const files::CompositionLines exact = files::ParseComposition(Lines(998, "x"));
  EXPECT_EQ(exact.lines.size(), 998u);
  EXPECT_FALSE(exact.textBeyondLast);

  // What the program itself writes after loading 998 lines: one empty line more, and after a
  // thousand opens and saves a thousand more. Only empty lines are left out: nothing is lost.
  for (const int emptyLines : {1, 1000}) {
    const files::CompositionLines saved =
        files::ParseComposition(Lines(998, "x") + Lines(emptyLines, "") + "\x1a");
    EXPECT_EQ(saved.lines.size(), 998u) << emptyLines;
    EXPECT_FALSE(saved.textBeyondLast) << emptyLines;
    EXPECT_FALSE(saved.bytesLeftOut) << emptyLines;
  }

  const files::CompositionLines longer =
      files::ParseComposition(Lines(998, "x") + "\r\n\r\nlost\r\n");
  EXPECT_EQ(longer.lines.size(), 998u);
  EXPECT_TRUE(longer.textBeyondLast);
  EXPECT_TRUE(longer.bytesLeftOut);

  const files::CompositionLines cutByEndByte = files::ParseComposition(Lines(998, "x") +
                                                                       "\x1a"
                                                                       "more\r\n");
  EXPECT_FALSE(cutByEndByte.textBeyondLast);
}

TEST(CompositionFormat, AMegabyteLineIsOneLine) {
  const std::string big(1 << 20, 'a');
  const files::CompositionLines read = files::ParseComposition(big + "\r\nb");
  // Must stop the test on failure, because the next checks index both lines.
  ASSERT_EQ(read.lines.size(), 2u);
  EXPECT_EQ(read.lines[0], big);
  EXPECT_EQ(read.lines[1], "b");
}

TEST(CompositionFormat, AnyBytesSavedAgainGiveTheRulesBytes) {
  // Every byte value in every position of a short file: reading never fails, and the lines
  // saved again hold no CR after anything but a lone LF, no NUL and no end byte.
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Reading ends at 0x1A, so the start decides how much is parsed: start 0 reaches only bytes 0 to
  // 25, start 26 gives no lines, and start 27 covers every value but 0x1A.
  for (int start = 0; start < 256; ++start) {
    const std::string rotated = bytes.substr(static_cast<std::size_t>(start)) +
                                bytes.substr(0, static_cast<std::size_t>(start));
    for (const std::string& line : files::ParseComposition(rotated).lines) {
      EXPECT_EQ(line.find('\0'), std::string::npos);
      EXPECT_EQ(line.find('\x1a'), std::string::npos);
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\r') {
          // The test for i > 0 comes first so that a CR at the start of a line fails the check
          // instead of indexing before the string.
          EXPECT_TRUE(i > 0 && line[i - 1] == '\n') << start;
        }
      }
    }
  }
}

}  // namespace
