#include "sjis/sjis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace sjis {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += static_cast<char>(v);
  return text;
}

TEST(LeadByte, Ranges) {
  struct Case {
    int byte;
    bool lead;
  };
  for (const Case& c : std::vector<Case>{{0x00, false},
                                         {0x7F, false},
                                         {0x80, false},
                                         {0x81, true},
                                         {0x9F, true},
                                         {0xA0, false},
                                         {0xA1, false},
                                         {0xDF, false},
                                         {0xE0, true},
                                         {0xFC, true},
                                         {0xFD, false},
                                         {0xFF, false}}) {
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(c.byte)), c.lead) << std::hex << c.byte;
  }
}

TEST(Characters, LengthsCountsAndTrailPositions) {
  struct Case {
    std::string text;
    std::vector<std::size_t> starts;  // where each character starts
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"ab", {0, 1}},
      {Bytes({0x82, 0xA0, 'a', 0x8A, 0xBF}), {0, 2, 3}},
      {Bytes({0xB1, 0x82, 0xA0}), {0, 1}},  // half-width katakana is one byte
      {Bytes({'a', 0x82}), {0, 1}},         // a lone lead byte at the end
      {Bytes({0x82}), {0}},
      {Bytes({0x82, 0x0A, 'b'}), {0, 2}},  // an invalid trail still belongs to its lead
      {Bytes({0x82, 0x82, 0x82}), {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < c.text.size(); i = NextChar(c.text, i)) starts.push_back(i);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(CountChars(c.text), c.starts.size());
    for (std::size_t i = 0; i <= c.text.size(); ++i) {
      const bool isStart = std::find(starts.begin(), starts.end(), i) != starts.end();
      EXPECT_EQ(IsTrailPosition(c.text, i), i < c.text.size() && !isStart) << i;
    }
  }
}

TEST(Characters, CutToBytesKeepsWholeCharacters) {
  const std::string text = Bytes({'a', 0x82, 0xA0, 0x82, 0xA2, 'b'});  // aあいb
  struct Case {
    std::size_t maxBytes;
    std::size_t kept;
  };
  for (const Case& c :
       std::vector<Case>{{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {6, 6}, {100, 6}}) {
    EXPECT_EQ(CutToBytes(text, c.maxBytes), std::string_view(text).substr(0, c.kept)) << c.maxBytes;
  }
  const std::string loneLead = Bytes({'a', 0x82});
  EXPECT_EQ(CutToBytes(loneLead, 2), loneLead);
  EXPECT_EQ(CutToBytes(loneLead, 1), "a");
}

TEST(Characters, EndsWithLoneLead) {
  EXPECT_FALSE(EndsWithLoneLead(""));
  EXPECT_FALSE(EndsWithLoneLead("a"));
  EXPECT_FALSE(EndsWithLoneLead(Bytes({0x82, 0x82})));  // the second 0x82 is a trail
  EXPECT_TRUE(EndsWithLoneLead(Bytes({0x82})));
  EXPECT_TRUE(EndsWithLoneLead(Bytes({0x82, 0xA0, 0x82})));
  EXPECT_TRUE(EndsWithLoneLead(Bytes({0x82, 0x82, 0x82})));
}

// WordStartsAt against its meaning: the characters of the text from `at`, as many as the word
// has, cut as characters and compared whole.
TEST(Characters, WordStartsAtMatchesWholeCharacters) {
  const auto wholeCharacters = [](std::string_view text, std::size_t at, std::string_view word) {
    std::size_t end = at;
    for (std::size_t n = CountChars(word); n > 0; --n) {
      if (end >= text.size()) return false;
      end = NextChar(text, end);
    }
    return text.substr(at, end - at) == word;
  };
  const std::vector<std::string> pieces = {
      "a", Bytes({0x82}), Bytes({0xA0}), Bytes({0x82, 0xA0}), Bytes({0x83, 0x41}), "A"};
  std::mt19937 random(5);
  const auto text = [&](unsigned most) {
    std::string built;
    for (unsigned n = random() % most; n > 0; --n) built += pieces[random() % pieces.size()];
    return built;
  };
  int matches = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string line = text(10);
    const std::string word = pieces[random() % pieces.size()] + text(3);
    for (std::size_t at = 0; at < line.size(); at = NextChar(line, at)) {
      const bool expected = wholeCharacters(line, at, word);
      ASSERT_EQ(WordStartsAt(line, at, word), expected) << ToUtf8(line) << " @" << at;
      matches += expected;
    }
  }
  EXPECT_GT(matches, 1000);  // the rounds met matches, not only misses
}

TEST(JisCode, RowAndCell) {
  struct Case {
    int lead, trail;
    std::uint16_t code;
  };
  for (const Case& c : std::vector<Case>{
           {0x81, 0x40, 0x2121},  // the ideographic space, row 1 cell 1
           {0x81, 0x7E, 0x215F},
           {0x81, 0x80, 0x2160},  // 0x7F is skipped between the two trail ranges
           {0x81, 0x9E, 0x217E},
           {0x81, 0x9F, 0x2221},  // the even row starts at trail 0x9F
           {0x81, 0xFC, 0x227E},
           {0x82, 0xA0, 0x2422},  // あ
           {0x88, 0x9F, 0x3021},  // 亜, the first kanji
           {0x86, 0x55, 0x2B36},  // the paragraph mark, row 11 cell 22
           {0x87, 0x40, 0x2D21},  // ①, the NEC special characters of row 13
           {0x9F, 0xFC, 0x5E7E},
           {0xE0, 0x40, 0x5F21},
           {0xEA, 0xA4, 0x7426},  // 熙, the last kanji of level 2
           {0xEF, 0xFC, 0x7E7E},  // row 94
           {0xF0, 0x40, 0},       // rows above 94
           {0xFC, 0xFC, 0},
           {0x82, 0x3F, 0},  // trail bytes outside 0x40-0x7E / 0x80-0xFC
           {0x82, 0x7F, 0},
           {0x82, 0xFD, 0},
           {0x41, 0x41, 0},  // not a lead byte
       }) {
    EXPECT_EQ(JisCode(static_cast<unsigned char>(c.lead), static_cast<unsigned char>(c.trail)),
              c.code)
        << std::hex << c.lead << " " << c.trail;
  }
}

TEST(Conversion, KnownCharacters) {
  struct Case {
    std::string sjis;
    char32_t scalar;
    std::string canonical = "";  // the encoding of `scalar` when it is not `sjis`
  };
  for (const Case& c : std::vector<Case>{
           {"A", U'A'},
           {Bytes({0x00}), 0},
           {Bytes({0x5C}), 0x5C},  // stays the backslash, as CP932 has it
           {Bytes({0x7E}), 0x7E},
           {Bytes({0xA1}), 0xFF61},  // half-width katakana
           {Bytes({0xDF}), 0xFF9F},
           {Bytes({0x81, 0x40}), 0x3000},
           {Bytes({0x81, 0x5F}), 0xFF3C},                       // full-width backslash
           {Bytes({0x81, 0x60}), 0xFF5E},                       // full-width tilde
           {Bytes({0x81, 0x7C}), 0xFF0D},                       // minus sign
           {Bytes({0x82, 0xA0}), 0x3042},                       // あ
           {Bytes({0x8A, 0xBF}), 0x6F22},                       // 漢
           {Bytes({0x86, 0x55}), 0x21B5},                       // the paragraph mark
           {Bytes({0x87, 0x40}), 0x2460},                       // ①
           {Bytes({0x87, 0x54}), 0x2160},                       // Ⅰ
           {Bytes({0xEA, 0xA4}), 0x7199},                       // 熙
           {Bytes({0xFA, 0x40}), 0x2170, Bytes({0xEE, 0xEF})},  // ⅰ in the IBM extension
           {Bytes({0xFC, 0x4B}), 0x9ED1, Bytes({0xEE, 0xEC})},  // the last IBM extension
       }) {
    SCOPED_TRACE(std::to_string(static_cast<std::uint32_t>(c.scalar)));
    EXPECT_EQ(ToUnicode(c.sjis), c.scalar);
    const std::string utf8 = ToUtf8(c.sjis);
    EXPECT_EQ(FromUtf8(utf8), c.canonical.empty() ? c.sjis : c.canonical);
  }
}

TEST(Conversion, SeveralEncodingsGiveTheCanonicalOne) {
  struct Case {
    std::string other;
    std::string canonical;
  };
  for (const Case& c : std::vector<Case>{
           {Bytes({0x87, 0x90}), Bytes({0x81, 0xE0})},  // ≒ in row 13 and in row 2
           {Bytes({0x87, 0x9A}), Bytes({0x81, 0xE6})},  // ∵
           {Bytes({0xEE, 0xF9}), Bytes({0x81, 0xCA})},  // ￢
           {Bytes({0xFA, 0x40}), Bytes({0xEE, 0xEF})},  // ⅰ
           {Bytes({0xFA, 0x58}), Bytes({0x87, 0x8A})},  // ㈱
           {Bytes({0xFA, 0x5C}), Bytes({0xED, 0x40})},  // 纊
       }) {
    const std::optional<char32_t> scalar = ToUnicode(c.other);
    ASSERT_TRUE(scalar.has_value());
    EXPECT_EQ(ToUnicode(c.canonical), scalar);
    EXPECT_EQ(FromUnicode(*scalar), c.canonical);
  }
}

// Every double-byte code with a character converts to Unicode and back to a code of the same
// character, and that code converts back to itself.
TEST(Conversion, EveryMappedDoubleByteCodeRoundTrips) {
  int mapped = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const std::string code = Bytes({lead, trail});
      const std::optional<char32_t> scalar = ToUnicode(code);
      if (!scalar) {
        EXPECT_EQ(ToUtf8(code), "\xEF\xBF\xBD") << std::hex << lead << " " << trail;
        continue;
      }
      ++mapped;
      const std::string canonical = FromUnicode(*scalar);
      ASSERT_EQ(canonical.size(), 2u) << std::hex << lead << " " << trail;
      EXPECT_EQ(ToUnicode(canonical), scalar);
      EXPECT_EQ(FromUnicode(*ToUnicode(canonical)), canonical);
      EXPECT_EQ(FromUtf8(ToUtf8(canonical)), canonical);
      EXPECT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F) << std::hex << trail;
    }
  }
  EXPECT_GT(mapped, 7000);  // JIS X 0208 alone has 6879 characters
}

TEST(Conversion, EverySingleByte) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const std::string text = Bytes({byte});
    std::optional<char32_t> expected;
    if (byte < 0x80) expected = static_cast<char32_t>(byte);
    if (byte >= 0xA1 && byte <= 0xDF) expected = static_cast<char32_t>(0xFF61 + byte - 0xA1);
    EXPECT_EQ(ToUnicode(text), expected) << std::hex << byte;
    if (expected) {
      EXPECT_EQ(FromUtf8(ToUtf8(text)), text) << std::hex << byte;
    }
  }
}

// Both conversions of whole texts, each character to its own scalar.
TEST(Conversion, InvalidShiftJisBecomesReplacement) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string sjis;
    std::string utf8;
    std::u32string utf32;
  };
  for (const Case& c : std::vector<Case>{
           {Bytes({'a', 0x82}), "a" + r, U"a\uFFFD"},        // lone lead at the end
           {Bytes({0x82, 0x0A, 'b'}), r + "b", U"\uFFFDb"},  // invalid trail: one character
           {Bytes({0x80, 0xA0, 0xFD, 0xFF}), r + r + r + r, U"\uFFFD\uFFFD\uFFFD\uFFFD"},
           {Bytes({0x85, 0x40}), r, U"\uFFFD"},  // an empty row
           {Bytes({0xF0, 0x40}), r, U"\uFFFD"},  // user-defined characters
           {Bytes({0x82, 0xA0, 0x82}), "\xE3\x81\x82" + r, U"\u3042\uFFFD"},
           {Bytes({0x00, 0xB1, 0x8A, 0xBF}), std::string(1, '\0') + "\xEF\xBD\xB1\xE6\xBC\xA2",
            std::u32string(1, U'\0') + U"\uFF71\u6F22"},
       }) {
    EXPECT_EQ(ToUtf8(c.sjis), c.utf8);
    EXPECT_TRUE(ToUtf32(c.sjis) == c.utf32) << ToUtf8(c.sjis);
  }
  EXPECT_EQ(ToUnicode(""), std::nullopt);
}

TEST(Conversion, FromUtf8RefusesInvalidOrUnmappable) {
  struct Case {
    std::string utf8;
    std::optional<std::string> sjis;
  };
  for (const Case& c : std::vector<Case>{
           {"", std::string()},
           {"a\\~", std::string("a\\~")},
           {"\xE3\x81\x82\xEF\xBD\xB1", Bytes({0x82, 0xA0, 0xB1})},  // あｱ
           {"\xE2\x86\xB5", Bytes({0x86, 0x55})},                    // ↵
           {"\xC2\xA5", std::nullopt},                               // ¥ has no CP932 form
           {"\xF0\x9F\x98\x80", std::nullopt},                       // outside the table
           {"\xEF\xBF\xBD", std::nullopt},
           {"\x80", std::nullopt},              // a lone continuation byte
           {"\xE3\x81", std::nullopt},          // truncated
           {"\xC0\xAF", std::nullopt},          // overlong
           {"\xE0\x80\xAF", std::nullopt},      // overlong
           {"\xED\xA0\x80", std::nullopt},      // a surrogate
           {"\xF4\x90\x80\x80", std::nullopt},  // above U+10FFFF
           {"\xF8\x88\x80\x80\x80", std::nullopt},
           {"a\xE3\x41\x82", std::nullopt},  // bad continuation
       }) {
    EXPECT_EQ(FromUtf8(c.utf8), c.sjis) << c.utf8.size();
  }
  EXPECT_EQ(FromUnicode(0xE000), "");  // private use
  EXPECT_EQ(FromUnicode(0xFF60), "");  // just below the half-width katakana
  EXPECT_EQ(FromUnicode(0xFFA0), "");
  EXPECT_EQ(FromUnicode(0x110000), "");
}

// Other systems' input methods and editors write the JIS forms; they take the code of the
// Microsoft form, which stays what the code reads as.
TEST(Conversion, JisFormsTakeTheCodeOfTheMicrosoftForm) {
  struct Case {
    char32_t jisForm;
    char32_t microsoftForm;
    std::string code;
  };
  for (const Case& c : std::vector<Case>{
           {0x301C, 0xFF5E, Bytes({0x81, 0x60})},  // 〜 wave dash
           {0x2212, 0xFF0D, Bytes({0x81, 0x7C})},  // − minus sign
           {0x2014, 0x2015, Bytes({0x81, 0x5C})},  // — dash
           {0x2016, 0x2225, Bytes({0x81, 0x61})},  // ‖ double vertical line
           {0x00A2, 0xFFE0, Bytes({0x81, 0x91})},  // ¢
           {0x00A3, 0xFFE1, Bytes({0x81, 0x92})},  // £
           {0x00AC, 0xFFE2, Bytes({0x81, 0xCA})},  // ¬
       }) {
    EXPECT_EQ(FromUnicode(c.jisForm), c.code) << std::hex << static_cast<std::uint32_t>(c.jisForm);
    EXPECT_EQ(FromUnicode(c.microsoftForm), c.code)
        << std::hex << static_cast<std::uint32_t>(c.microsoftForm);
    EXPECT_EQ(ToUnicode(c.code), c.microsoftForm)
        << std::hex << static_cast<std::uint32_t>(c.jisForm);
  }
}

TEST(Utf8Characters, WellFormedSequencesWholeBrokenBytesAlone) {
  using Pieces = std::vector<std::string_view>;
  EXPECT_EQ(Utf8Characters("a作\xf0\x9f\x98\x80z"), (Pieces{"a", "作", "\xf0\x9f\x98\x80", "z"}));
  EXPECT_EQ(Utf8Characters("\x80\x80"), (Pieces{"\x80", "\x80"}));
  EXPECT_EQ(Utf8Characters("\xe4\xbd\x9c\xe4\xbd"), (Pieces{"作", "\xe4", "\xbd"}));  // cut short
  EXPECT_EQ(Utf8Characters("\xc0\xafx"), (Pieces{"\xc0", "\xaf", "x"}));              // overlong
  EXPECT_TRUE(Utf8Characters("").empty());
}

}  // namespace
}  // namespace sjis
