// Owning handles of cairo objects, and the writer that collects the bytes of a PDF surface,
// for the libraries that draw PDF pages with cairo.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace platform {

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
  void operator()(cairo_glyph_t* glyphs) const { cairo_glyph_free(glyphs); }
};

template <typename Object>
using CairoHandle = std::unique_ptr<Object, CairoDeleter>;

// A cairo write function appending to the std::string its closure points to.
inline cairo_status_t AppendToString(void* closure, const unsigned char* data,
                                     unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
