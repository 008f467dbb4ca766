// Where the grid lies on the paper and where each glyph goes, in millimetres from the top left
// of a landscape page; the SVG and the PDF drawings both place everything by it.
#pragma once

#include <utility>
#include <vector>

#include "genko/manuscript_layout.h"
#include "genko/settings.h"

namespace genko {

// A glyph's em square: its centre and side.
struct GlyphBox {
  double centreX;
  double centreY;
  double size;
};

struct SheetGeometry {
  double pageWidth;
  double pageHeight;
  double square;  // side of a square
  double pitch;   // from one line's centre to the next
  double fold;    // the centre fold (柱) between lines 10 and 11
  double gridTop;
  double fontSize;

  double GridLeft() const;
  double GridRight() const;
  double GridBottom() const { return gridTop + kSquaresPerLine * square; }
  // Line 0 is the right-hand one.
  double LineCentre(int line) const;
  double SquareTop(int square) const { return gridTop + square * this->square; }
  // The fold between lines 10 and 11: its left edge.
  double FoldLeft() const { return LineCentre(kLinesPerSheet / 2) + pitch / 2; }

  // The text of the square `held` at `square` of `line`.
  GlyphBox Main(int line, int square, const Square& held) const;
  // The index-th of the marks hanging in that square.
  GlyphBox Hanging(int line, int square, const Square& held, int index) const;
  // The index-th of the marks hanging below a line.
  GlyphBox Below(int line, int index) const;
  // The sheet's number, low in the fold.
  GlyphBox SheetNumber() const;
};

SheetGeometry GeometryOf(Paper paper);

// The grid's ink, each part from 0 to 1.
struct Rgb {
  double red;
  double green;
  double blue;
};
Rgb InkOf(GridColour colour);

// The fish-tail mark (魚尾) at the top of the fold: the corners of its outline, x then y.
std::vector<std::pair<double, double>> FoldMark(const SheetGeometry& geometry);

}  // namespace genko
