// Printed sheets drawn as an A4 PDF.
#pragma once

#include <string>
#include <vector>

#include "platform/host/printer/printed_pages.h"

namespace platform {

// The PDF of `sheets`, one A4 page each (one blank page when there are none): every character
// in its column, a half-width character one column wide and a full-width one two, in the
// IPAGothic outline font, embedded, with the text kept searchable. Empty when the font file is
// missing or drawing failed.
std::string PdfOfSheets(const std::vector<PrintedSheet>& sheets);

}  // namespace platform
