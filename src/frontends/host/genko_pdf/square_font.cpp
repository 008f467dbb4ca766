/*
 * Makes a cairo user font whose glyph numbers are indices into pieces_. GlyphOf has to register a
 * drawing before Show uses its number, because cairo then calls Render, which looks the pieces up.
 * Show turns the font a quarter to the left and Render turns the drawing back. The face holds a
 * bare pointer to this object, which must therefore outlive all drawing with the face.
 */
#include "frontends/host/genko_pdf/square_font.h"

#include <cmath>
#include <cstring>

namespace platform {

namespace {

const cairo_user_data_key_t kSquareFontKey{};
constexpr double kQuarterTurn = M_PI / 2;
constexpr double kBoxSide = 0.8;
constexpr double kBoxStroke = 0.05;

// Takes the raw bytes of six doubles per piece, so drawings share a glyph only when every value is
// the same bit for bit.
std::string KeyOf(const std::vector<GlyphPiece>& pieces) {
  std::string key;
  for (const GlyphPiece& piece : pieces) {
    const double values[] = {
        static_cast<double>(piece.glyph), piece.centreX, piece.centreY, piece.size, piece.advance,
        piece.turned ? 1.0 : 0.0};
    key.append(reinterpret_cast<const char*>(values), sizeof values);
  }
  return key;
}

}  // namespace

SquareFont::SquareFont(const MinchoFont& mincho)
    : mincho_(mincho), face_(cairo_user_font_face_create()) {
  cairo_user_font_face_set_render_glyph_func(face_, Render);
  cairo_font_face_set_user_data(face_, &kSquareFontKey, this, nullptr);
}

SquareFont::~SquareFont() { cairo_font_face_destroy(face_); }

unsigned long SquareFont::GlyphOf(const std::vector<GlyphPiece>& pieces) {
  // The number offered is the next free index, ignored when the key is known: the first drawing
  // gets 0, the next different one 1.
  const auto [found, added] = glyphOfPieces_.try_emplace(KeyOf(pieces), pieces_.size());
  if (added) pieces_.push_back(pieces);
  return found->second;
}

cairo_glyph_t SquareFont::SquareOrigin(unsigned long glyph, double x, double y, double squareSide) {
  // Turned a quarter to the left, the glyph's origin (its bottom left) lies at the square's
  // bottom right.
  return {glyph, x + squareSide / 2, y + squareSide / 2};
}

void SquareFont::Show(cairo_t* context, double squareSide, const std::string& text,
                      const std::vector<cairo_glyph_t>& glyphs,
                      const std::vector<cairo_text_cluster_t>& clusters) const {
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, squareSide, squareSide);
  // The glyph's x axis now points up the page and its y axis to the right.
  cairo_matrix_rotate(&matrix, -kQuarterTurn);
  cairo_set_font_face(context, face_);
  cairo_set_font_matrix(context, &matrix);
  cairo_show_text_glyphs(context, text.data(), static_cast<int>(text.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

// The square is the glyph's em, from (0, -1) to (1, 0).
cairo_status_t SquareFont::Render(cairo_scaled_font_t* font, unsigned long glyph, cairo_t* context,
                                  cairo_text_extents_t* extents) {
  const auto* self = static_cast<const SquareFont*>(
      cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(font), &kSquareFontKey));
  // Puts the origin at the square's centre and undoes Show's turn, so that the pieces' centres,
  // with y downward, apply as they stand.
  cairo_translate(context, 0.5, -0.5);
  cairo_rotate(context, kQuarterTurn);
  for (const GlyphPiece& piece : self->pieces_[glyph]) {
    cairo_save(context);
    cairo_translate(context, piece.centreX, piece.centreY);
    if (piece.turned) cairo_rotate(context, kQuarterTurn);
    cairo_scale(context, piece.size, piece.size);
    if (piece.glyph == 0) {
      cairo_rectangle(context, -kBoxSide / 2, -kBoxSide / 2, kBoxSide, kBoxSide);
      cairo_set_line_width(context, kBoxStroke);
      cairo_stroke(context);
    } else {
      cairo_set_font_face(context, self->mincho_.CairoFace());
      cairo_set_font_size(context, 1);
      // Brings the centre of the glyph's em onto the piece's centre: an advance of 1 and a centre
      // height of 0.38 give (-0.5, 0.38).
      const cairo_glyph_t drawn{piece.glyph, -piece.advance / 2, self->mincho_.EmCentreHeight()};
      cairo_glyph_path(context, &drawn, 1);
      cairo_fill(context);
    }
    cairo_restore(context);
  }
  extents->x_advance = 1;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
