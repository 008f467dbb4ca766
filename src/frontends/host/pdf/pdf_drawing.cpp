// The PDF module (dondon-pdf.so): printed sheets drawn with cairo.
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>

#include "frontends/host/printer/pdf_sheets.h"
#include FT_FREETYPE_H

#include <memory>
#include <string_view>

#include "frontends/host/printer/cairo_pdf_output.h"
#include "sjis/sjis.h"

namespace platform {

namespace {

// A4 in points; 77 columns of 6 points (a line of 76 bytes and the one it may run over)
// and 50 lines of 15 points, centred.
constexpr double kPageWidth = 595.28;
constexpr double kPageHeight = 841.89;
constexpr double kFontSize = 12;
constexpr double kColumnWidth = kFontSize / 2;
constexpr double kLinePitch = 15;
constexpr double kLeftMargin = (kPageWidth - 77 * kColumnWidth) / 2;
constexpr double kTopMargin = (kPageHeight - kLinesPerSheet * kLinePitch) / 2;
constexpr double kAscent = 10.5;

// IPAGothic, where Debian's fonts-ipafont-gothic puts it.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

// The outline font read from its file with FreeType, so that every printout uses the same font
// whatever the font configuration says. Cairo keeps fonts in caches of its own; they are
// emptied before the font is freed.
class OutlineFont {
 public:
  OutlineFont() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return;
    }
    for (const char* file : kFontFiles) {
      if (FT_New_Face(library_, file, 0, &face_) == 0) return;
      face_ = nullptr;
    }
  }
  ~OutlineFont() {
    cairo_debug_reset_static_data();
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  OutlineFont(const OutlineFont&) = delete;
  OutlineFont& operator=(const OutlineFont&) = delete;

  FT_Face face() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

bool IsControlByte(std::string_view character) {
  const auto byte = static_cast<unsigned char>(character[0]);
  return character.size() == 1 && (byte < 0x20 || byte == 0x7f);
}

// Draws one line: each character's glyphs start at its column, and the glyphs keep the
// characters they stand for, so that the text can be searched and copied.
void DrawLine(cairo_t* context, std::string_view text, double baseline) {
  cairo_scaled_font_t* font = cairo_get_scaled_font(context);
  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  for (std::size_t index = 0; index < text.size(); index = sjis::NextChar(text, index)) {
    const std::string_view character = sjis::CharAt(text, index);
    if (IsControlByte(character)) continue;
    const std::string characterUtf8 = sjis::ToUtf8(character);
    cairo_glyph_t* found = nullptr;
    int count = 0;
    const double x = kLeftMargin + static_cast<double>(index) * kColumnWidth;
    if (cairo_scaled_font_text_to_glyphs(font, x, baseline, characterUtf8.data(),
                                         static_cast<int>(characterUtf8.size()), &found, &count,
                                         nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
      continue;
    }
    const CairoHandle<cairo_glyph_t> owned(found);
    glyphs.insert(glyphs.end(), found, found + count);
    clusters.push_back({static_cast<int>(characterUtf8.size()), count});
    utf8 += characterUtf8;
  }
  if (utf8.empty()) return;
  cairo_show_text_glyphs(context, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

std::string DrawnPdf(const std::vector<PrintedSheet>& sheets) {
  const OutlineFont font;
  if (font.face() == nullptr) return {};
  std::string pdf;
  const CairoHandle<cairo_font_face_t> face(cairo_ft_font_face_create_for_ft_face(font.face(), 0));
  const CairoHandle<cairo_surface_t> surface(
      cairo_pdf_surface_create_for_stream(AppendToString, &pdf, kPageWidth, kPageHeight));
  {
    const CairoHandle<cairo_t> context(cairo_create(surface.get()));
    cairo_set_font_face(context.get(), face.get());
    cairo_set_font_size(context.get(), kFontSize);
    cairo_set_source_rgb(context.get(), 0, 0, 0);
    for (const PrintedSheet& sheet : sheets) {
      for (std::size_t line = 0; line < sheet.size(); ++line) {
        DrawLine(context.get(), sheet[line],
                 kTopMargin + static_cast<double>(line) * kLinePitch + kAscent);
      }
      cairo_show_page(context.get());
    }
    if (sheets.empty()) cairo_show_page(context.get());
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return {};
  }
  cairo_surface_finish(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
  return pdf;
}

}  // namespace
}  // namespace platform

extern "C" __attribute__((visibility("default"))) void dondon_draw_pdf(
    const std::vector<platform::PrintedSheet>& sheets, std::string& pdf) {
  pdf = platform::DrawnPdf(sheets);
}
