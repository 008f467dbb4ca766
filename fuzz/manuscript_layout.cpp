// Any composition laid out on manuscript paper under any of the teachers' settings: the layout
// ends, gives at least one sheet, gives the same sheets whether they are kept or handed on one
// at a time, and every sheet draws as text and as SVG.
#include "genko/manuscript_layout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "files/foreign_composition.h"
#include "genko/manuscript_svg.h"
#include "genko/manuscript_text.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "manuscript layout: %s\n", what);
  std::abort();
}

genko::Settings SettingsOf(std::uint8_t bits) {
  genko::Settings settings;
  settings.titleIndent = bits & 1 ? 3 : 2;
  settings.indentOpeningBracket = (bits & 2) != 0;
  settings.hanging = bits & 4 ? genko::HangingPlace::kBelowGrid : genko::HangingPlace::kLastSquare;
  settings.smallKanaStartLine = (bits & 8) == 0;
  settings.paper = bits & 16 ? genko::Paper::kB4 : genko::Paper::kA4;
  settings.colour = bits & 32 ? genko::GridColour::kRed : genko::GridColour::kGreen;
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const genko::Settings settings = SettingsOf(bytes[0]);
  auto read =
      files::ReadForeignComposition(std::string(reinterpret_cast<const char*>(bytes) + 1, size - 1),
                                    files::MissingCharacters::Substitute);
  const auto* composition = std::get_if<files::ForeignComposition>(&read);
  if (composition == nullptr) return 0;
  const document::Document& document = *composition->document;
  const std::vector<genko::Sheet> sheets = genko::LayOut(document, settings);
  if (sheets.empty()) Fail("no sheet");
  std::vector<genko::Sheet> streamed;
  genko::LayOutSheets(document, settings,
                      [&streamed](const genko::Sheet& sheet) { streamed.push_back(sheet); });
  if (genko::ManuscriptText(streamed) != genko::ManuscriptText(sheets)) {
    Fail("the sheets handed on one at a time are not the sheets laid out");
  }
  std::size_t drawn = 0;
  genko::DrawSvgSheets(document, settings, [&drawn](const std::string& svg) {
    if (svg.find("</svg>") == std::string::npos) Fail("a sheet's SVG does not end");
    ++drawn;
  });
  if (drawn != sheets.size()) Fail("the SVG has another number of sheets");
  return 0;
}
