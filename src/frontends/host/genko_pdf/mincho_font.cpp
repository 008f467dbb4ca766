/*
 * Opens the same font file with FreeType, for cairo to draw from, and with HarfBuzz, so that the
 * glyph indices Find returns fit the face cairo draws. When no file opens, the constructor leaves
 * shaper_ and buffer_ null, so Loaded must be checked before Find. Although Find is const, its
 * calls share buffer_ and must not overlap.
 */
#include "frontends/host/genko_pdf/mincho_font.h"

#include <cairo-ft.h>
#include <hb-ot.h>

namespace platform {

namespace {

// Where Debian's fonts-ipaexfont-mincho puts the font, then the Mincho it names the default.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
};

}  // namespace

MinchoFont::MinchoFont() {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    return;
  }
  const char* file = nullptr;
  for (const char* candidate : kFontFiles) {
    if (FT_New_Face(library_, candidate, 0, &face_) == 0) {
      file = candidate;
      break;
    }
    face_ = nullptr;
  }
  if (file == nullptr) return;
  hb_blob_t* blob = hb_blob_create_from_file(file);
  hb_face_t* face = hb_face_create(blob, 0);
  shaper_ = hb_font_create(face);
  // The font keeps its own reference to the face, and the face to the blob, so these releases free
  // nothing still in use.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  const int unitsPerEm = static_cast<int>(hb_face_get_upem(hb_font_get_face(shaper_)));
  // Makes HarfBuzz report positions in font units, which Find divides by the units per em.
  hb_font_set_scale(shaper_, unitsPerEm, unitsPerEm);
  hb_position_t bottom = 0;
  hb_ot_layout_get_baseline_with_fallback(
      shaper_, HB_OT_LAYOUT_BASELINE_TAG_IDEO_EMBOX_BOTTOM_OR_LEFT, HB_DIRECTION_LTR,
      HB_SCRIPT_HIRAGANA, HB_TAG_NONE, &bottom);
  // Half an em above the em's bottom: a bottom of -120 at 1000 units per em gives -0.12 + 0.5 =
  // 0.38.
  emCentre_ = static_cast<double>(bottom) / unitsPerEm + 0.5;
  buffer_ = hb_buffer_create();
  cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
}

MinchoFont::~MinchoFont() {
  if (cairoFace_ != nullptr) cairo_font_face_destroy(cairoFace_);
  // Cairo keeps fonts in caches of its own; they are emptied before the face is freed.
  cairo_debug_reset_static_data();
  if (buffer_ != nullptr) hb_buffer_destroy(buffer_);
  if (shaper_ != nullptr) hb_font_destroy(shaper_);
  if (face_ != nullptr) FT_Done_Face(face_);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

MinchoFont::Glyph MinchoFont::Find(std::string_view character, bool vertical) const {
  static const hb_feature_t kVertical = {HB_TAG('v', 'e', 'r', 't'), 1, HB_FEATURE_GLOBAL_START,
                                         HB_FEATURE_GLOBAL_END};
  Glyph found{0, 1, false};
  // The first pass shapes without `vert` and gives the upright index; the second runs only for a
  // vertical request, and a different index then means the font has a vertical form.
  for (const bool withVertical : {false, vertical}) {
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf8(buffer_, character.data(), static_cast<int>(character.size()), 0, -1);
    // Left to right for the vertical form as well, so that the width is in x_advance.
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, HB_SCRIPT_HIRAGANA);
    hb_buffer_set_language(buffer_, hb_language_from_string("ja", -1));
    hb_shape(shaper_, buffer_, withVertical ? &kVertical : nullptr, withVertical ? 1 : 0);
    unsigned int count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, &count);
    if (count == 0) return found;
    const double unitsPerEm = hb_face_get_upem(hb_font_get_face(shaper_));
    if (withVertical) found.verticalForm = info[0].codepoint != found.index;
    found.index = info[0].codepoint;
    found.advance = position[0].x_advance / unitsPerEm;
    if (!vertical) break;
  }
  return found;
}

}  // namespace platform
