/*
 * Pins down, through tables of exact strings, how numbers become text and how text is fitted to a
 * width. One table covers rounding and the choice between plain and exponent form, and a
 * randomized comparison with printf then covers ordinary decimals in bulk. The remaining tests
 * check the form with a trailing space and the fitting to a width.
 */
#include "sjis/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace sjis {
namespace {

// The first position holds the sign, a space unless the value is below zero, so -0.0 gives " 0".
// Plain form depends on the digits needed: 1e-7 fits in seven decimals, while 1.0 / 30 would need
// eight (.03333333) and takes an exponent.
TEST(NumberText, Forms) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {0, " 0"},
           {-0.0, " 0"},
           {1, " 1"},
           {12, " 12"},
           {-3, "-3"},
           {0.5, " .5"},
           {-0.25, "-.25"},
           {23.4, " 23.4"},
           {100, " 100"},
           {1.5e6, " 1500000"},
           {0.1 + 0.2, " .3"},
           {2.0 / 3, " .6666667"},
           {100.0 / 3, " 33.33333"},
           {1234567.8, " 1234568"},
           {1234567.4, " 1234567"},
           {9999999, " 9999999"},
           {0.001, " .001"},
           {0.0012345, " .0012345"},
           {-0.000001, "-.000001"},
           // 7 significant digits that do not fit into 7 positions: exponent form
           {9999999.5, " 1E+07"},
           {1e7, " 1E+07"},
           {12345678, " 1.234568E+07"},
           {-2.5e10, "-2.5E+10"},
           {1.0 / 30, " 3.333333E-02"},
           {1e-7, " .0000001"},
           {1e-8, " 1E-08"},
           {1e100, " 1E+100"},
           {std::numeric_limits<double>::infinity(), " INF"},
           {-std::numeric_limits<double>::infinity(), "-INF"},
       }) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
  }
}

// Decimals of up to seven digits, such as counts and averages in tenths, as printf's shortest
// seven-digit form writes them (its zero before the point left out), over many values and
// every number of decimals.
TEST(NumberText, ShortDecimalsAsPrintfWritesThem) {
  // The fixed seed repeats the same values on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (int decimals = 0; decimals <= 3; ++decimals) {
    const double scale = std::pow(10, decimals);
    for (int i = 0; i < 5000; ++i) {
      const double value = static_cast<double>(random() % 10000000) / scale;
      // Only zero is skipped, since the smallest other value is 0.001. Its "0" would lose its only
      // digit below, and its negation has no minus sign.
      if (value < 1e-4) continue;
      char printed[32];
      std::snprintf(printed, sizeof printed, "%.7g", value);
      // For 0.25, "0.25" loses its zero and becomes " .25"; the negative check then swaps the
      // space for a minus, "-.25".
      const std::string expected = std::string(" ") + (value < 1 ? printed + 1 : printed);
      ASSERT_EQ(NumberText(value), expected) << printed;
      ASSERT_EQ(NumberText(-value), "-" + expected.substr(1)) << printed;
    }
  }
}

TEST(NumberText, Standalone) {
  EXPECT_EQ(StandaloneNumberText(3), " 3 ");
  EXPECT_EQ(StandaloneNumberText(-0.5), "-.5 ");
}

// Width counts characters, not bytes: padding goes on the left, and excess is dropped from the
// left, sign position first.
TEST(FitField, PadsOrKeepsTheLastCharacters) {
  struct Case {
    std::string text;
    int width;
    std::string fitted;
  };
  for (const Case& c : std::vector<Case>{
           {" 5", 3, "  5"},
           {" 12", 3, " 12"},
           {" 123", 3, "123"},
           {" 1234", 3, "234"},
           {"", 2, "  "},
           {" 5", 0, ""},
           {" 5", -1, ""},
           {"\x82\xA0\x82\xA2", 1, "\x82\xA2"},  // whole characters: あい keeps い
           {"\x82\xA0", 3, "  \x82\xA0"},
       }) {
    EXPECT_EQ(FitField(c.text, c.width), c.fitted) << c.text << " " << c.width;
  }
}

}  // namespace
}  // namespace sjis
