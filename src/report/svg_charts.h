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

// One composition on a trend line: when it was written, from 0 (the class's first date) to 1
// (its last), and its value.
struct TrendPoint {
  double at = 0;
  double value = 0;
  std::string valueText;
};

// A small line through `points` on an axis the whole class shares: time along it, the value
// from 0 to `highest` up it, so that two children's lines compare and a small change looks
// small. The first and the last value are written beside it.
std::string TrendLine(const std::string& caption, const std::vector<TrendPoint>& points,
                      double highest);

}  // namespace report
