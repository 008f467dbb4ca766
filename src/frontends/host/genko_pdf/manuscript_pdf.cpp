/*
 * Draws each sheet as a PDF page: grid and sheet number in the ink colour, then the lines of text
 * in black. PdfOfManuscript sets up the fonts, a page scaled to millimetres and one SheetPainter
 * for all sheets. The painter turns characters into pieces placed relative to their square, has
 * SquareFont make one glyph of a square's pieces, and shows a line's glyphs together with their
 * UTF-8 text in one call. The PDF is gathered in a local string and handed over only when cairo
 * reports no error.
 */
#include "frontends/host/genko_pdf/manuscript_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "frontends/host/genko_pdf/mincho_font.h"
#include "frontends/host/genko_pdf/square_font.h"
#include "frontends/host/printer/cairo_pdf_output.h"
#include "genko/character_kinds.h"
#include "genko/sheet_geometry.h"
#include "sjis/sjis.h"

namespace platform {

namespace {

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr double kFrameStroke = 0.6;  // millimetres
constexpr double kGridStroke = 0.25;

void DrawGrid(cairo_t* context, const genko::SheetGeometry& geometry) {
  const double height = geometry.GridBottom() - geometry.gridTop;
  cairo_set_line_width(context, kFrameStroke);
  cairo_rectangle(context, geometry.GridLeft(), geometry.gridTop,
                  geometry.GridRight() - geometry.GridLeft(), height);
  // Stroked before the width changes, because cairo uses the width in force when the stroke is
  // made, not when the path was built.
  cairo_stroke(context);
  cairo_set_line_width(context, kGridStroke);
  for (int line = 0; line < genko::kLinesPerSheet; ++line) {
    const double left = geometry.LineCentre(line) - geometry.square / 2;
    cairo_rectangle(context, left, geometry.gridTop, geometry.square, height);
    // Starts at 1: the rectangle already gives the top of square 0 and the bottom of the last one.
    for (int square = 1; square < genko::kSquaresPerLine; ++square) {
      cairo_move_to(context, left, geometry.SquareTop(square));
      cairo_rel_line_to(context, geometry.square, 0);
    }
  }
  for (const double x : {geometry.FoldLeft(), geometry.FoldLeft() + geometry.fold}) {
    cairo_move_to(context, x, geometry.gridTop);
    cairo_rel_line_to(context, 0, height);
  }
  cairo_stroke(context);
  // The stroke cleared the path, so the first cairo_line_to acts as a move and starts the outline.
  for (const auto& [x, y] : genko::FoldMark(geometry)) cairo_line_to(context, x, y);
  cairo_close_path(context);
  cairo_fill(context);
}

// The sheet's number in the fold, drawn as outlines so that it stays out of the text.
void DrawNumber(cairo_t* context, const MinchoFont& mincho, const genko::SheetGeometry& geometry,
                int number) {
  const std::string text = std::to_string(number);
  const genko::GlyphBox box = geometry.SheetNumber();
  cairo_set_font_face(context, mincho.CairoFace());
  cairo_set_font_size(context, box.size);
  cairo_text_extents_t extents;
  cairo_text_extents(context, text.c_str(), &extents);
  // The baseline lies below the box's centre, as y grows downward: with size 4 and an em centre
  // 0.38 above the baseline, it is 1.52 further down.
  cairo_move_to(context, box.centreX - extents.x_advance / 2,
                box.centreY + mincho.EmCentreHeight() * box.size);
  cairo_text_path(context, text.c_str());
  cairo_fill(context);
}

// Holds references only, so the fonts, the geometry and the list of missing characters must
// outlive it.
class SheetPainter {
 public:
  SheetPainter(const MinchoFont& mincho, SquareFont& squares, const genko::SheetGeometry& geometry,
               std::vector<std::string>& missing)
      : mincho_(mincho), squares_(squares), geometry_(geometry), missing_(missing) {}

  // Every square of a line, and the marks below it, shown together as one line of text.
  void DrawLine(cairo_t* context, const genko::ManuscriptLine& line, int index) {
    std::string text;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    // Adds one glyph and one cluster for the bytes it stands for. The clusters must cover the text
    // and the glyphs exactly, so the three grow together; a square without pieces adds to none of
    // them.
    const auto add = [&](const std::vector<GlyphPiece>& pieces, std::string_view held,
                         double centreY) {
      if (pieces.empty()) return;
      glyphs.push_back(SquareFont::SquareOrigin(
          squares_.GlyphOf(pieces), geometry_.LineCentre(index), centreY, geometry_.square));
      clusters.push_back({static_cast<int>(held.size()), 1});
      text += held;
    };
    for (int square = 0; square < genko::kSquaresPerLine; ++square) {
      const genko::Square& held = line.squares[static_cast<std::size_t>(square)];
      add(PiecesOf(held, index, square), held.Contents(),
          geometry_.SquareTop(square) + geometry_.square / 2);
    }
    // The marks below the line share one extra glyph, in a square-sized cell just under the grid.
    // It is added last, so its text follows that of the squares.
    const double belowCentre = geometry_.GridBottom() + geometry_.square / 2;
    std::vector<GlyphPiece> below;
    int mark = 0;
    for (const std::string& character : line.below.Characters()) {
      below.push_back(Mark(character, geometry_.Below(index, mark++),
                           {geometry_.LineCentre(index), belowCentre}));
    }
    add(below, line.below.Utf8(), belowCentre);
    if (!glyphs.empty()) squares_.Show(context, geometry_.square, text, glyphs, clusters);
  }

 private:
  struct Point {
    double x;
    double y;
  };

  // Changes a box on the page into a piece measured in squares from `centre`. With squares of 8
  // and a centre at x = 100, a box at x = 102 of size 4 gets centreX 0.25 and size 0.5.
  GlyphPiece Piece(std::string_view character, const genko::GlyphBox& box, Point centre,
                   bool vertical) {
    const MinchoFont::Glyph glyph = mincho_.Find(character, vertical);
    // Index 0 is recorded here but still goes into the piece, where SquareFont::Render draws a box
    // for it.
    if (glyph.index == 0 &&
        std::find(missing_.begin(), missing_.end(), character) == missing_.end()) {
      missing_.emplace_back(character);
    }
    std::size_t end = 0;
    // Turned only when a vertical form was asked for, the font replaced nothing and the character
    // is of the kTurns kind; one that does not decode counts as 0.
    const bool turned = vertical && !glyph.verticalForm &&
                        genko::Is(sjis::DecodeUtf8(character, end).value_or(0), genko::kTurns);
    return {glyph.index,
            (box.centreX - centre.x) / geometry_.square,
            (box.centreY - centre.y) / geometry_.square,
            box.size / geometry_.square,
            glyph.advance,
            turned};
  }

  GlyphPiece Mark(std::string_view character, const genko::GlyphBox& box, Point centre) {
    return Piece(character, box, centre, true);
  }

  std::vector<GlyphPiece> PiecesOf(const genko::Square& held, int line, int square) {
    const Point centre{geometry_.LineCentre(line),
                       geometry_.SquareTop(square) + geometry_.square / 2};
    std::vector<GlyphPiece> pieces;
    const genko::GlyphBox box = geometry_.Main(line, square, held);
    const std::vector<std::string> characters = held.text.Characters();
    const bool vertical = held.form == genko::Form::kTurned || held.form == genko::Form::kCorner;
    for (const std::string& character : characters) {
      pieces.push_back(Piece(character, box, centre, vertical));
    }
    // Must come before the hanging marks are added, or one character with one mark would be taken
    // for a pair.
    if (pieces.size() == 2) SetSideBySide(pieces);
    int mark = 0;
    for (const std::string& character : held.hanging.Characters()) {
      pieces.push_back(Mark(character, geometry_.Hanging(line, square, held, mark++), centre));
    }
    return pieces;
  }

  // Two half-width characters share the square's width, made smaller when they are wider.
  static void SetSideBySide(std::vector<GlyphPiece>& pair) {
    const double width = pair[0].advance + pair[1].advance;
    // Advances are in ems, so width times size is the pair's width in squares, at most 0.95. Two
    // advances of 0.6 make 1.2, and a size of 0.9 falls to about 0.79.
    const double size = std::min(pair[0].size, 0.95 / width);
    pair[0].size = pair[1].size = size;
    // Each character moves by half the other's width, to opposite sides, which keeps the pair
    // centred: two advances of 0.5 at size 0.9 move by -0.225 and 0.225.
    pair[0].centreX += (pair[0].advance - width) / 2 * size;
    pair[1].centreX += (width - pair[1].advance) / 2 * size;
  }

  const MinchoFont& mincho_;
  SquareFont& squares_;
  const genko::SheetGeometry& geometry_;
  std::vector<std::string>& missing_;
};

}  // namespace

ManuscriptPdf PdfOfManuscript(const std::vector<genko::Sheet>& sheets,
                              const genko::Settings& settings) {
  ManuscriptPdf pdf;
  const MinchoFont mincho;
  if (!mincho.Loaded()) return pdf;
  SquareFont squares(mincho);
  const genko::SheetGeometry geometry = genko::GeometryOf(settings.paper);
  const genko::Rgb ink = genko::InkOf(settings.colour);
  // Declared outside the block because the surface writes into it for as long as it lives.
  std::string bytes;
  {
    const CairoHandle<cairo_surface_t> surface(cairo_pdf_surface_create_for_stream(
        AppendToString, &bytes, geometry.pageWidth * kPointsPerMillimetre,
        geometry.pageHeight * kPointsPerMillimetre));
    {
      const CairoHandle<cairo_t> context(cairo_create(surface.get()));
      cairo_scale(context.get(), kPointsPerMillimetre, kPointsPerMillimetre);
      SheetPainter painter(mincho, squares, geometry, pdf.missing);
      for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        // Set again for each sheet, since the text of the sheet before left the colour black.
        cairo_set_source_rgb(context.get(), ink.red, ink.green, ink.blue);
        DrawGrid(context.get(), geometry);
        DrawNumber(context.get(), mincho, geometry, static_cast<int>(sheet + 1));
        cairo_set_source_rgb(context.get(), 0, 0, 0);
        for (int line = 0; line < genko::kLinesPerSheet; ++line) {
          painter.DrawLine(context.get(), sheets[sheet].lines[static_cast<std::size_t>(line)],
                           line);
        }
        cairo_show_page(context.get());
      }
      // A cairo error stays with the context, so one check after all sheets finds an earlier
      // failure too. `missing` keeps what was met by then.
      if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return pdf;
    }
    // Finishing writes the rest of the PDF, so `bytes` is complete only after this.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return pdf;
  }
  pdf.bytes = std::move(bytes);
  return pdf;
}

}  // namespace platform
