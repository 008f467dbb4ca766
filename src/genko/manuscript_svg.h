// The sheets as SVG documents, for a browser to show and print.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "genko/manuscript_layout.h"
#include "genko/settings.h"

namespace genko {

// The document laid out and drawn one sheet at a time, each sheet one self-contained SVG document
// handed to `each` as it is drawn, on the paper and in the grid colour of `settings`; the text in
// a Mincho font of the browser's, in vertical writing. Only one sheet and its drawing are held.
SheetsLaidOut DrawSvgSheets(const document::Document& document, const Settings& settings,
                            const std::function<void(const std::string& svg)>& each);

// All the sheets at once, with the default settings or with `settings`.
std::vector<std::string> ManuscriptSvgSheets(const document::Document& document);
std::vector<std::string> ManuscriptSvgSheets(const document::Document& document,
                                             const Settings& settings);

}  // namespace genko
