#include "genko/sheet_geometry.h"

namespace genko {

namespace {

// A4 landscape; B4 is the same drawing made larger, the two papers having the same shape.
constexpr SheetGeometry kA4{297, 210, 8, 11.25, 10, 22, 6.6};
constexpr double kB4Scale = 364.0 / 297.0;

// Small kana sit in the upper right of their square; their upright glyphs sit low and centred.
constexpr double kSmallShiftRight = 0.12;
constexpr double kSmallShiftUp = 0.2;
// Marks hanging in a square are drawn at this share of the square, in its lower right.
constexpr double kHangingScale = 0.5;

}  // namespace

double SheetGeometry::GridLeft() const { return LineCentre(kLinesPerSheet - 1) - pitch / 2; }

double SheetGeometry::GridRight() const { return LineCentre(0) + pitch / 2; }

double SheetGeometry::LineCentre(int line) const {
  const double middle = pageWidth / 2;
  const int half = kLinesPerSheet / 2;
  if (line < half) return middle + fold / 2 + (half - 1 - line + 0.5) * pitch;
  return middle - fold / 2 - (line - half + 0.5) * pitch;
}

GlyphBox SheetGeometry::Main(int line, int square, Form form) const {
  GlyphBox box{LineCentre(line), SquareTop(square) + this->square / 2, fontSize};
  if (form == Form::kSmall) {
    box.centreX += kSmallShiftRight * this->square;
    box.centreY -= kSmallShiftUp * this->square;
  }
  return box;
}

GlyphBox SheetGeometry::Hanging(int line, int square, int index) const {
  const double size = kHangingScale * this->square;
  return {LineCentre(line) + this->square / 4,
          SquareTop(square) + this->square * 0.5 + size * (0.5 + 0.6 * index) - size / 4, size};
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
