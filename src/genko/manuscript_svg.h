// The sheets as SVG documents, for a browser to show and print.
#pragma once

#include <string>
#include <vector>

#include "document/document.h"
#include "genko/manuscript_layout.h"
#include "genko/settings.h"

namespace genko {

// One self-contained SVG document per sheet of `sheets`, on the paper and in the grid colour of
// `settings`; the text in a Mincho font of the browser's, in vertical writing.
std::vector<std::string> SvgSheets(const std::vector<Sheet>& sheets, const Settings& settings);

// The document laid out and drawn with the default settings, or with `settings`.
std::vector<std::string> ManuscriptSvgSheets(const document::Document& document);
std::vector<std::string> ManuscriptSvgSheets(const document::Document& document,
                                             const Settings& settings);

}  // namespace genko
