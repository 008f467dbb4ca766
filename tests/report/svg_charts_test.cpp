#include "report/svg_charts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The corners of the trend line, x then y, as the SVG gives them.
std::vector<std::pair<double, double>> LinePoints(const std::string& svg) {
  const std::string start = "<polyline points=\"";
  const std::size_t from = svg.find(start);
  EXPECT_NE(from, std::string::npos);
  if (from == std::string::npos) return {};
  std::istringstream list(
      svg.substr(from + start.size(), svg.find('"', from + start.size()) - from - start.size()));
  std::vector<std::pair<double, double>> points;
  double x = 0;
  double y = 0;
  char comma = 0;
  while (list >> x >> comma >> y && comma == ',') points.emplace_back(x, y);
  return points;
}

// Every child's line on one axis: the same value stands at the same height on two lines, a
// fall from 20.31 to 20.02 of a class whose highest is 40 is a small step, not the whole
// height, and the dates stand where they fall between the class's first and last.
TEST(TrendLine, LinesShareTheClassAxis) {
  const auto one = LinePoints(report::TrendLine("a", {{0, 20.31, ""}, {1, 20.02, ""}}, 40));
  const auto other = LinePoints(report::TrendLine("b", {{0.5, 20.31, ""}, {1, 40, ""}}, 40));
  ASSERT_EQ(one.size(), 2u);
  ASSERT_EQ(other.size(), 2u);
  EXPECT_DOUBLE_EQ(one[0].second, other[0].second);
  EXPECT_LT(one[1].second - one[0].second, 0.5);
  EXPECT_GT(one[1].second, one[0].second);  // lower on the page: a fall
  EXPECT_LT(other[1].second, other[0].second - 10);
  EXPECT_DOUBLE_EQ(other[0].first, (one[0].first + one[1].first) / 2);
  EXPECT_DOUBLE_EQ(other[1].first, one[1].first);
}

TEST(TrendLine, WritesTheFirstAndTheLastValue) {
  const std::string svg =
      report::TrendLine("c", {{0, 1, "100字"}, {0.5, 3, "300字"}, {1, 2, "200字"}}, 3);
  EXPECT_NE(svg.find(">100字→200字</text>"), std::string::npos);
  EXPECT_NE(svg.find("aria-label=\"c\""), std::string::npos);
}

}  // namespace
