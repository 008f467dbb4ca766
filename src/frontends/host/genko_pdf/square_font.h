// A font made for the sheets: each of its glyphs is everything drawn in one square, put
// together from Mincho glyphs. Shown turned a quarter to the left with its glyphs turned back,
// so that the squares stand upright while PDF readers take each manuscript line for one line
// of text read from top to bottom, and give the text back in reading order.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "frontends/host/genko_pdf/mincho_font.h"

namespace platform {

// One Mincho glyph in a square, or the box for a character the font lacks.
struct GlyphPiece {
  unsigned int glyph = 0;  // 0 draws the box
  double centreX = 0;      // of its em square, from the square's centre, in squares
  double centreY = 0;      // downward
  double size = 1;         // its em, in squares
  double advance = 1;      // its width, in its ems
  bool turned = false;     // a quarter to the right, for want of a vertical form
};

class SquareFont {
 public:
  explicit SquareFont(const MinchoFont& mincho);
  ~SquareFont();
  SquareFont(const SquareFont&) = delete;
  SquareFont& operator=(const SquareFont&) = delete;

  cairo_font_face_t* Face() const { return face_; }
  // The glyph drawing these pieces; the same pieces give the same glyph.
  unsigned long GlyphOf(const std::vector<GlyphPiece>& pieces);
  // Shows `glyphs` (one per square, placed by SquareOrigin) standing for `text` in `clusters`.
  void Show(cairo_t* context, double squareSide, const std::string& text,
            const std::vector<cairo_glyph_t>& glyphs,
            const std::vector<cairo_text_cluster_t>& clusters) const;
  // Where the glyph of the square centred at (x, y), of side `squareSide`, starts.
  static cairo_glyph_t SquareOrigin(unsigned long glyph, double x, double y, double squareSide);

 private:
  static cairo_status_t Render(cairo_scaled_font_t* font, unsigned long glyph, cairo_t* context,
                               cairo_text_extents_t* extents);

  const MinchoFont& mincho_;
  cairo_font_face_t* face_;
  std::map<std::string, unsigned long> glyphOfPieces_;
  std::vector<std::vector<GlyphPiece>> pieces_;
};

}  // namespace platform
