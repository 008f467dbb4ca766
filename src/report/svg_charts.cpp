/*
 * Builds the charts as SVG text, placing everything by plain arithmetic in viewBox units, which
 * the style sheet then scales to the page. HorizontalBars stacks rows downwards and draws the
 * reference lines over them; TrendLine fits its values into a small fixed box. Captions and labels
 * are escaped on the way in, and coordinates are written with one decimal.
 */
#include "report/svg_charts.h"

#include <algorithm>

#include "report/text_format.h"

namespace report {
namespace {

// The three widths lie side by side, label, bar and value text, and add up to a viewBox 580 wide.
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
  // With a maximum of 50 one unit is 6.6 wide, so a bar of 20 is 132 long and its value text
  // starts at 306. A maximum of 0 or less gives bars of no length instead of a division by zero.
  const double scale = maximum > 0 ? kBarArea / maximum : 0;
  std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + Number(width) + " " + Number(height) +
                    "\" role=\"img\" aria-label=\"" + EscapeHtml(caption) + "\">";
  double y = kTop;
  for (const Bar& bar : bars) {
    // Clamped so that a bar stays within its area; the text beside it still shows the value the
    // caller wrote.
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
  for (const ReferenceLine& line : references) {
    // Not clamped as the bars are: a value above the maximum lands to the right of the bar area.
    const double x = kLabelWidth + line.value * scale;
    // By now `y` is the bottom of the last row, so the line crosses all the bars.
    svg += "<line x1=\"" + Number(x) + "\" y1=\"" + Number(kTop - 4) + "\" x2=\"" + Number(x) +
           "\" y2=\"" + Number(y) + "\" class=\"ref\"/>";
    svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(kTop - 6) +
           "\" text-anchor=\"middle\" class=\"reflabel\">" + EscapeHtml(line.label) + "</text>";
  }
  return svg + "</svg>";
}

std::string TrendLine(const std::string& caption, const std::vector<double>& values,
                      const std::vector<std::string>& valueTexts) {
  constexpr double kWidth = 120;
  constexpr double kTextWidth = 130;
  constexpr double kHeight = 40;
  constexpr double kMargin = 6;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  // Without values the iterators must not be read, and equal values would divide by zero below; a
  // range of 1 then puts them all on the bottom margin.
  const double range = values.empty() || *high == *low ? 1 : *high - *low;
  // Four values stand 36 apart, from 6 to 114; a single one stays at the left margin.
  const double step =
      values.size() > 1 ? (kWidth - 2 * kMargin) / static_cast<double>(values.size() - 1) : 0;
  std::string points;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double x = kMargin + step * static_cast<double>(i);
    // SVG counts y downwards, hence the subtraction: the lowest value lies at 34, the highest at
    // 6.
    const double y = kHeight - kMargin - (values[i] - *low) / range * (kHeight - 2 * kMargin);
    points += Number(x) + "," + Number(y) + " ";
  }
  std::string svg = "<svg class=\"trend\" viewBox=\"0 0 " + Number(kWidth + kTextWidth) + " " +
                    Number(kHeight) + "\" role=\"img\" aria-label=\"" + EscapeHtml(caption) +
                    "\"><polyline points=\"" + points + "\" class=\"trendline\"/>";
  if (!valueTexts.empty()) {
    svg += "<text x=\"" + Number(kWidth + 4) + "\" y=\"" + Number(kHeight / 2 + 5) + "\">" +
           EscapeHtml(valueTexts.front() + "→" + valueTexts.back()) + "</text>";
  }
  return svg + "</svg>";
}

}  // namespace report
