#include "genko/manuscript_svg.h"

#include <cstdio>
#include <string_view>

#include "genko/fixed_number.h"
#include "genko/sheet_geometry.h"

namespace genko {

namespace {

// Mincho fonts a browser may have, the one the PDF embeds first.
constexpr std::string_view kFontFamilies =
    "'IPAexMincho','IPAex明朝','IPAMincho','Noto Serif CJK JP','Yu Mincho','Hiragino Mincho "
    "ProN',serif";
constexpr double kFrameStroke = 0.6;
constexpr double kGridStroke = 0.25;

void AppendNumber(std::string& out, double value) { AppendFixed(out, value, 2); }

std::string Number(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

// Works byte by byte on UTF-8, whose multibyte characters contain none of these ASCII values.
// Quotes stay as they are, so the result suits element content but not an attribute value.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Channels run from 0 to 1; adding 0.5 rounds where the cast would cut off. The green 0.35, 0.66,
// 0.44 gives 89, 168, 112, so #59a870.
std::string Colour(const Rgb& ink) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", static_cast<int>(ink.red * 255 + 0.5),
                static_cast<int>(ink.green * 255 + 0.5), static_cast<int>(ink.blue * 255 + 0.5));
  return buffer;
}

// Small kana are only shifted, by SheetGeometry::Main, and two half-width characters must stay
// side by side, so both keep horizontal text.
bool DrawnVertically(Form form) { return form == Form::kTurned || form == Form::kCorner; }

// Vertical forms come from the browser's vertical writing, which takes the font's own; the
// other glyphs are centred in their box as they are, and two side by side are held to the
// width of one em, two half-width characters, whatever the widths of the font the browser
// found. A glyph is written inside its line's group, which gives the usual size and style, so
// that most take only their place: a full composition has thousands.
// data-square names the square, from 1 as children count them (the marks below a line are in
// its square 21), and data-hanging a mark, for scripts that look at a sheet.
void AppendGlyph(std::string& svg, std::string_view text, const GlyphBox& box, Form form,
                 double usualSize, int square, bool hanging) {
  const bool vertical = DrawnVertically(form);
  svg += vertical ? "<text class=\"v\" x=\"" : "<text x=\"";
  AppendNumber(svg, box.centreX);
  svg += "\" y=\"";
  AppendNumber(svg, vertical ? box.centreY - box.size / 2 : box.centreY);
  svg += "\"";
  if (const std::string size = Number(box.size); size != Number(usualSize)) {
    svg += " font-size=\"" + size + "\"";
  }
  if (form == Form::kSideBySide) {
    svg += " textLength=\"";
    AppendNumber(svg, box.size);
    svg += "\" lengthAdjust=\"spacingAndGlyphs\"";
  }
  svg += " data-square=\"";
  svg += std::to_string(square + 1);
  svg += hanging ? "\" data-hanging=\"\">" : "\">";
  svg += Escaped(text);
  svg += "</text>\n";
}

void AppendGrid(std::string& svg, const SheetGeometry& geometry) {
  const double height = geometry.GridBottom() - geometry.gridTop;
  svg += "<rect x=\"" + Number(geometry.GridLeft()) + "\" y=\"" + Number(geometry.gridTop) +
         "\" width=\"" + Number(geometry.GridRight() - geometry.GridLeft()) + "\" height=\"" +
         Number(height) + "\" stroke-width=\"" + Number(kFrameStroke) + "\"/>\n";
  // The rulings between squares go into one path, 19 for each of the 20 lines, instead of 380
  // elements.
  std::string squares;
  for (int line = 0; line < kLinesPerSheet; ++line) {
    const double left = geometry.LineCentre(line) - geometry.square / 2;
    svg += "<rect class=\"line\" data-line=\"" + std::to_string(line + 1) + "\" x=\"" +
           Number(left) + "\" y=\"" + Number(geometry.gridTop) + "\" width=\"" +
           Number(geometry.square) + "\" height=\"" + Number(height) + "\" stroke-width=\"" +
           Number(kGridStroke) + "\"/>\n";
    // Starts at 1 because the column's rectangle already draws the top edge.
    for (int square = 1; square < kSquaresPerLine; ++square) {
      squares += "M" + Number(left) + " " + Number(geometry.SquareTop(square)) + "h" +
                 Number(geometry.square);
    }
  }
  svg += "<path d=\"" + squares + "\" stroke-width=\"" + Number(kGridStroke) + "\"/>\n";
  const double foldRight = geometry.FoldLeft() + geometry.fold;
  svg += "<path d=\"M" + Number(geometry.FoldLeft()) + " " + Number(geometry.gridTop) + "v" +
         Number(height) + "M" + Number(foldRight) + " " + Number(geometry.gridTop) + "v" +
         Number(height) + "\" stroke-width=\"" + Number(kGridStroke) + "\"/>\n";
  std::string mark;
  for (const auto& [x, y] : FoldMark(geometry)) {
    mark += (mark.empty() ? "" : " ") + Number(x) + "," + Number(y);
  }
  // The surrounding group sets no fill; class ink overrides that, so the mark is solid.
  svg += "<polygon points=\"" + mark + "\" class=\"ink\"/>\n";
}

// What every sheet of a drawing shares, made once: the paper before the sheet's title, then its
// style and grid after it.
struct SheetFrame {
  std::string opening;
  std::string grid;
  std::string ink;
};

SheetFrame FrameOf(const SheetGeometry& geometry, const Settings& settings) {
  SheetFrame frame;
  frame.ink = Colour(InkOf(settings.colour));
  frame.opening = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  frame.opening += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                   Number(geometry.pageWidth) + "mm\" height=\"" + Number(geometry.pageHeight) +
                   "mm\" viewBox=\"0 0 " + Number(geometry.pageWidth) + " " +
                   Number(geometry.pageHeight) + "\">\n";
  // The glyphs of a line (.t) are upright and centred on their point unless vertical (.v).
  frame.grid = "<style>text{font-family:" + std::string(kFontFamilies) +
               ";fill:#000}.h,.t text{text-anchor:middle;dominant-baseline:central}"
               ".t text.v{writing-mode:vertical-rl;text-anchor:start;dominant-baseline:auto}"
               ".ink{fill:" +
               frame.ink + ";stroke:none}</style>\n";
  frame.grid += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  frame.grid += "<g fill=\"none\" stroke=\"" + frame.ink + "\">\n";
  AppendGrid(frame.grid, geometry);
  frame.grid += "</g>\n";
  return frame;
}

// Room for a sheet's squares, each drawn in about this many bytes.
constexpr std::size_t kSquareBytes = 50;

std::string SvgSheet(const Sheet& sheet, int number, const SheetGeometry& geometry,
                     const SheetFrame& frame) {
  std::string svg;
  svg.reserve(frame.opening.size() + frame.grid.size() +
              kLinesPerSheet * kSquaresPerLine * kSquareBytes);
  svg += frame.opening;
  svg += "<title>原稿用紙 " + std::to_string(number) + "枚目</title>\n";
  svg += frame.grid;
  const GlyphBox numberBox = geometry.SheetNumber();
  svg += "<text class=\"h\" x=\"" + Number(numberBox.centreX) + "\" y=\"" +
         Number(numberBox.centreY) + "\" font-size=\"" + Number(numberBox.size) +
         "\" style=\"fill:" + frame.ink + "\">" + std::to_string(number) + "</text>\n";
  const std::string usualSize = Number(geometry.fontSize);
  for (int line = 0; line < kLinesPerSheet; ++line) {
    const ManuscriptLine& manuscriptLine = sheet.lines[static_cast<std::size_t>(line)];
    svg += "<g class=\"t\" data-line=\"" + std::to_string(line + 1) + "\" font-size=\"" +
           usualSize + "\">\n";
    for (int square = 0; square < kSquaresPerLine; ++square) {
      const Square& held = manuscriptLine.squares[static_cast<std::size_t>(square)];
      if (!held.text.empty()) {
        AppendGlyph(svg, held.text.Utf8(), geometry.Main(line, square, held), held.form,
                    geometry.fontSize, square, false);
      }
      int index = 0;
      for (const std::string& mark : held.hanging.Characters()) {
        AppendGlyph(svg, mark, geometry.Hanging(line, square, held, index++), Form::kTurned,
                    geometry.fontSize, square, true);
      }
    }
    int index = 0;
    for (const std::string& mark : manuscriptLine.below.Characters()) {
      AppendGlyph(svg, mark, geometry.Below(line, index++), Form::kTurned, geometry.fontSize,
                  kSquaresPerLine, true);
    }
    svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace

SheetsLaidOut DrawSvgSheets(const document::Document& document, const Settings& settings,
                            const std::function<void(const std::string& svg)>& each) {
  const SheetGeometry geometry = GeometryOf(settings.paper);
  const SheetFrame frame = FrameOf(geometry, settings);
  int number = 0;
  return LayOutSheets(document, settings, [&](const Sheet& sheet) {
    each(SvgSheet(sheet, ++number, geometry, frame));
  });
}

std::vector<std::string> ManuscriptSvgSheets(const document::Document& document,
                                             const Settings& settings) {
  std::vector<std::string> documents;
  DrawSvgSheets(document, settings, [&](const std::string& svg) { documents.push_back(svg); });
  return documents;
}

std::vector<std::string> ManuscriptSvgSheets(const document::Document& document) {
  return ManuscriptSvgSheets(document, Settings{});
}

}  // namespace genko
