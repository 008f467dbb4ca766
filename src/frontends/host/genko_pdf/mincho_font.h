// IPAex Mincho read from its file: FreeType for cairo to draw it, HarfBuzz to find its glyphs,
// the vertical forms among them.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <string_view>

namespace platform {

class MinchoFont {
 public:
  MinchoFont();
  ~MinchoFont();
  MinchoFont(const MinchoFont&) = delete;
  MinchoFont& operator=(const MinchoFont&) = delete;

  // False when no Mincho font file could be read.
  bool Loaded() const { return cairoFace_ != nullptr; }
  cairo_font_face_t* CairoFace() const { return cairoFace_; }

  struct Glyph {
    unsigned int index;  // 0 when the font lacks the character
    double advance;      // in ems
    bool verticalForm;   // the font's vertical form replaced the upright one
  };
  // The glyph of one character, in its vertical form (the `vert` feature) when asked.
  Glyph Find(std::string_view character, bool vertical) const;
  // Where the centre of the em square is above the baseline, in ems.
  double EmCentreHeight() const { return emCentre_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  cairo_font_face_t* cairoFace_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  double emCentre_ = 0.38;
};

}  // namespace platform
