/*
 * Builds each chart as one string of inline SVG. Both functions first work out a scale from the
 * data's units to the viewBox's, then clamp bars and trend points to the drawing area and append
 * the elements in painting order, so that later ones lie on top. Captions, labels and value texts
 * pass through EscapeHtml on the way in, and coordinates through Number.
 */
#include "report/svg_charts.h"

#include <algorithm>

#include "report/text_format.h"

namespace report {
namespace {

// Three columns side by side, 170 + 330 + 80 = 580 units wide: label, bar, value. kTop keeps room
// above the first row for the labels of the reference lines.
constexpr double kLabelWidth = 170;
constexpr double kBarArea = 330;
constexpr double kValueWidth = 80;
constexpr double kRowHeight = 22;
constexpr double kTop = 18;

std::string Number(double value) { return Fixed(value, 1); }

}  // namespace

std::string HorizontalBars(const std::string& caption, const std::vector<Bar>& bars, double maximum,
                           const std::vector<ReferenceLine>& references) {
  const double width = kLabelWidth + kBarArea + kValueWidth;
  const double height = kTop + kRowHeight * static_cast<double>(bars.size()) + 6;
  // With a maximum of 50 one unit of value is 6.6 wide, so a value of 20 gives a bar of 132. A
  // maximum of 0 draws empty bars instead of dividing by zero.
  const double scale = maximum > 0 ? kBarArea / maximum : 0;
  std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + Number(width) + " " + Number(height) +
                    "\" role=\"img\" aria-label=\"" + EscapeHtml(caption) + "\">";
  double y = kTop;
  for (const Bar& bar : bars) {
    // Only the bar is cut to the range; valueText beside it is written as given.
    const double length = std::max(0.0, std::min(bar.value, maximum)) * scale;
    svg += "<text x=\"" + Number(kLabelWidth - 6) + "\" y=\"" + Number(y + 15) +
           "\" text-anchor=\"end\">" + EscapeHtml(bar.label) + "</text>";
    svg += "<rect x=\"" + Number(kLabelWidth) + "\" y=\"" + Number(y + 3) + "\" width=\"" +
           Number(length) + "\" height=\"" + Number(kRowHeight - 6) + "\" fill=\"" + bar.colour +
           "\"/>";
    svg += "<text x=\"" + Number(kLabelWidth + length + 4) + "\" y=\"" + Number(y + 15) + "\">" +
           EscapeHtml(bar.valueText) + "</text>";
    y += kRowHeight;
  }
  // This must follow the bars: y now stands at the bottom of the last row, where the lines end.
  for (const ReferenceLine& line : references) {
    const double x = kLabelWidth + line.value * scale;
    svg += "<line x1=\"" + Number(x) + "\" y1=\"" + Number(kTop - 4) + "\" x2=\"" + Number(x) +
           "\" y2=\"" + Number(y) + "\" class=\"ref\"/>";
    svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(kTop - 6) +
           "\" text-anchor=\"middle\" class=\"reflabel\">" + EscapeHtml(line.label) + "</text>";
  }
  return svg + "</svg>";
}

std::string TrendLine(const std::string& caption, const std::vector<TrendPoint>& points,
                      double highest) {
  constexpr double kWidth = 120;
  constexpr double kTextWidth = 130;
  constexpr double kHeight = 40;
  constexpr double kMargin = 6;
  const double scale = highest > 0 ? (kHeight - 2 * kMargin) / highest : 0;
  std::string line;
  std::string dots;
  for (const TrendPoint& point : points) {
    const std::string x = Number(kMargin + std::clamp(point.at, 0.0, 1.0) * (kWidth - 2 * kMargin));
    // SVG counts y downwards, so the value is taken off the baseline at 34: with a highest of 10,
    // a value of 5 lies at 34 - 14 = 20.
    const std::string y = Number(kHeight - kMargin - std::clamp(point.value, 0.0, highest) * scale);
    line += x + "," + y + " ";
    dots += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"2\" class=\"trenddot\"/>";
  }
  // The axes: the value's zero along the bottom, the class's first date up the left.
  std::string svg =
      "<svg class=\"trend\" viewBox=\"0 0 " + Number(kWidth + kTextWidth) + " " + Number(kHeight) +
      "\" role=\"img\" aria-label=\"" + EscapeHtml(caption) + "\"><path d=\"M" + Number(kMargin) +
      " " + Number(kMargin) + "V" + Number(kHeight - kMargin) + "H" + Number(kWidth - kMargin) +
      "\" class=\"trendaxis\"/><polyline points=\"" + line + "\" class=\"trendline\"/>" + dots;
  // front() and back() need a point; without one only the axes are drawn. The points are joined in
  // the order given, so they must come sorted by time.
  if (!points.empty()) {
    svg += "<text x=\"" + Number(kWidth + 4) + "\" y=\"" + Number(kHeight / 2 + 5) + "\">" +
           EscapeHtml(points.front().valueText + "→" + points.back().valueText) + "</text>";
  }
  return svg + "</svg>";
}

}  // namespace report
