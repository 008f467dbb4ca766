// The charts of the class page as inline SVG: bars and small trend lines, sized in em-free
// pixels so that they scale with the page's width.
#pragma once

#include <string>
#include <vector>

namespace report {

struct Bar {
  std::string label;  // UTF-8, left of the bar
  double value = 0;
  std::string valueText;  // right of the bar
  std::string colour;     // CSS colour
};

struct ReferenceLine {
  double value = 0;
  std::string label;
};

// Horizontal bars from 0 to `maximum`, one a row, with vertical reference lines (the bands of
// the kanji share, a sentence-length limit). `caption` is the chart's accessible name.
std::string HorizontalBars(const std::string& caption, const std::vector<Bar>& bars, double maximum,
                           const std::vector<ReferenceLine>& references = {});

// A small line through `values` in their order, with the first and the last value written.
std::string TrendLine(const std::string& caption, const std::vector<double>& values,
                      const std::vector<std::string>& valueTexts);

}  // namespace report
