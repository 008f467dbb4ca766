// Printed sheets drawn as an A4 PDF.
#pragma once

#include <string>
#include <vector>

#include "platform/printed_pages.h"

namespace platform {

// The PDF of `sheets`, one A4 page each (one blank page when there are none): every character
// in its column, a half-width character one column wide and a full-width one two, in the
// IPAGothic outline font, embedded, with the text kept searchable. Empty when the font file is
// missing or drawing failed.
//
// The drawing, with cairo and its two dozen libraries, lives in a module of its own
// (dondon-pdf.so), loaded on the first call: a program that never prints never loads them.
// The module is looked for beside the program, then where it is installed; without it the PDF
// is empty, and the reason is told on stderr once.
std::string PdfOfSheets(const std::vector<PrintedSheet>& sheets);

// The module's one entry point, by this name.
inline constexpr const char* kDrawPdfEntry = "dondon_draw_pdf";
using DrawPdf = void (*)(const std::vector<PrintedSheet>& sheets, std::string& pdf);

}  // namespace platform
