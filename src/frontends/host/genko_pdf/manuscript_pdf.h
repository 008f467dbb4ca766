// Manuscript sheets as a PDF: the grid in its colour, the text in IPAex Mincho, embedded, and
// searchable in reading order.
#pragma once

#include <string>
#include <vector>

#include "genko/manuscript_layout.h"
#include "genko/settings.h"

namespace platform {

struct ManuscriptPdf {
  std::string bytes;  // empty when no Mincho font could be read or drawing failed
  // Characters the font lacks, drawn as a box: UTF-8, each once, in the order first met.
  std::vector<std::string> missing;
};

// One page per sheet, on the paper of `settings`.
ManuscriptPdf PdfOfManuscript(const std::vector<genko::Sheet>& sheets,
                              const genko::Settings& settings);

}  // namespace platform
