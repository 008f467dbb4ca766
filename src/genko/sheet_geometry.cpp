#include "genko/sheet_geometry.h"

#include <algorithm>

namespace genko {

namespace {

// A4 landscape; B4 is the same drawing made larger, the two papers having the same shape.
constexpr SheetGeometry kA4{297, 210, 8, 11.25, 10, 22, 6.6};
constexpr double kB4Scale = 364.0 / 297.0;

// Small kana sit in the upper right of their square; their upright glyphs sit low and centred.
constexpr double kSmallShiftRight = 0.12;
constexpr double kSmallShiftUp = 0.2;
// Brackets sharing the square of a 。 or 、 are drawn at this share of the square in its lower
// right, below the mark in the upper right.
constexpr double kHangingScale = 0.5;
// A character with marks hanging beside it (a line's last square) is drawn smaller in the
// square's upper left, small kana too, and the marks in a column down its right side, each in
// a place of its own, as children squeeze them into the square by hand.
constexpr double kBesideMarksScale = 0.6;
constexpr double kMarkColumn = 0.34;
constexpr double kInset = 0.03;

bool MarksBeside(const Square& held) { return !held.hanging.empty() && held.form != Form::kCorner; }

}  // namespace

double SheetGeometry::GridLeft() const { return LineCentre(kLinesPerSheet - 1) - pitch / 2; }

double SheetGeometry::GridRight() const { return LineCentre(0) + pitch / 2; }

double SheetGeometry::LineCentre(int line) const {
  const double middle = pageWidth / 2;
  const int half = kLinesPerSheet / 2;
  if (line < half) return middle + fold / 2 + (half - 1 - line + 0.5) * pitch;
  return middle - fold / 2 - (line - half + 0.5) * pitch;
}

GlyphBox SheetGeometry::Main(int line, int square, const Square& held) const {
  if (MarksBeside(held)) {
    const double size = kBesideMarksScale * this->square;
    return {LineCentre(line) - this->square / 2 + kInset * this->square + size / 2,
            SquareTop(square) + kInset * this->square + size / 2, size};
  }
  GlyphBox box{LineCentre(line), SquareTop(square) + this->square / 2, fontSize};
  if (held.form == Form::kSmall) {
    box.centreX += kSmallShiftRight * this->square;
    box.centreY -= kSmallShiftUp * this->square;
  }
  return box;
}

GlyphBox SheetGeometry::Hanging(int line, int square, const Square& held, int index) const {
  if (!MarksBeside(held)) {
    const double size = kHangingScale * this->square;
    return {LineCentre(line) + this->square / 4,
            SquareTop(square) + this->square * 0.5 + size * (0.5 + 0.6 * index) - size / 4, size};
  }
  // Stacked from the square's bottom up, smaller when there are more than fit.
  const auto count = static_cast<double>(held.hanging.size());
  const double size = std::min(kMarkColumn, (1 - 2 * kInset) / count) * this->square;
  return {LineCentre(line) + this->square / 2 - (kInset + kMarkColumn / 2) * this->square,
          SquareTop(square) + (1 - kInset) * this->square -
              (count - static_cast<double>(index) - 0.5) * size,
          size};
}

GlyphBox SheetGeometry::Below(int line, int index) const {
  return {LineCentre(line), GridBottom() + fontSize * (0.6 + index), fontSize};
}

GlyphBox SheetGeometry::SheetNumber() const {
  return {FoldLeft() + fold / 2, GridBottom() - square, fold * 0.4};
}

SheetGeometry GeometryOf(Paper paper) {
  if (paper == Paper::kA4) return kA4;
  SheetGeometry b4 = kA4;
  for (double* length : {&b4.pageWidth, &b4.pageHeight, &b4.square, &b4.pitch, &b4.fold,
                         &b4.gridTop, &b4.fontSize}) {
    *length *= kB4Scale;
  }
  b4.pageWidth = 364;
  b4.pageHeight = 257;
  return b4;
}

Rgb InkOf(GridColour colour) {
  if (colour == GridColour::kRed) return {0.87, 0.36, 0.30};
  return {0.35, 0.66, 0.44};
}

std::vector<std::pair<double, double>> FoldMark(const SheetGeometry& geometry) {
  const double left = geometry.FoldLeft() + geometry.fold * 0.15;
  const double right = geometry.FoldLeft() + geometry.fold * 0.85;
  const double top = geometry.gridTop + geometry.square * 0.6;
  const double bottom = top + geometry.square * 0.8;
  const double notch = bottom - geometry.square * 0.3;
  return {{left, top}, {right, top}, {right, bottom}, {(left + right) / 2, notch}, {left, bottom}};
}

}  // namespace genko
