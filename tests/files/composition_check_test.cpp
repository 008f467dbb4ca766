/*
 * Feeds byte strings to files::WhyNotAComposition and compares its whole answer: std::nullopt
 * where it has no objection, otherwise the exact words of the reason. Each CheckCase runs as a
 * test of its own.
 */
#include "files/composition_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/sjis_text.h"

namespace {

using testing_support::Sjis;

struct CheckCase {
  const char* name;
  std::string bytes;
  std::optional<std::string> why;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

std::string ManyLines(int lines) {
  std::string bytes;
  for (int line = 0; line < lines; ++line) bytes += "a\r\n";
  return bytes;
}

class CompositionCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(CompositionCheck, SaysWhyBytesAreNoComposition) {
  EXPECT_EQ(files::WhyNotAComposition(GetParam().bytes), GetParam().why);
}

// NulBytes and Picture pass a length, 4 and 16, because a std::string built from the literal alone
// would end at its first NUL. Names become part of the test names, so they must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, CompositionCheck,
    testing::Values(
        CheckCase{"ShiftJisText", Sjis("運動会\r\n\tきょうは①晴れ。\r\n\f") + "\x1a", std::nullopt},
        CheckCase{"Empty", "", std::nullopt},
        CheckCase{"TextAfterTheEndByte", "a\x1a\x1a" + Sjis("前の文"), std::nullopt},
        CheckCase{"NulBytes", std::string("ab\0c", 4), "it holds bytes that are not text"},
        CheckCase{"Picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                  "it holds bytes that are not text"},
        CheckCase{"NoShiftJisCode", "a\x85\x40", "it is not Shift-JIS text"},
        CheckCase{"LoneLeadByteAtTheEnd", "a\x82", "it is not Shift-JIS text"},
        CheckCase{"Utf8Text", "運動会\r\n", "it is UTF-8 text, not Shift-JIS"},
        CheckCase{"AsManyLinesAsTheEditorReads", ManyLines(998), std::nullopt},
        CheckCase{"TextPastTheLastLineRead", ManyLines(999), "its text goes on past line 998"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
