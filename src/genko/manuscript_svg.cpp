#include "genko/manuscript_svg.h"

#include <cstdio>
#include <string_view>

#include "genko/sheet_geometry.h"

namespace genko {

namespace {

// Mincho fonts a browser may have, the one the PDF embeds first.
constexpr std::string_view kFontFamilies =
    "'IPAexMincho','IPAex明朝','IPAMincho','Noto Serif CJK JP','Yu Mincho','Hiragino Mincho "
    "ProN',serif";
constexpr double kFrameStroke = 0.6;
constexpr double kGridStroke = 0.25;

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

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

std::string Colour(const Rgb& ink) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", static_cast<int>(ink.red * 255 + 0.5),
                static_cast<int>(ink.green * 255 + 0.5), static_cast<int>(ink.blue * 255 + 0.5));
  return buffer;
}

// Vertical forms come from the browser's vertical writing, which takes the font's own; the
// other glyphs are centred in their box as they are. `place` names the square in data
// attributes, for scripts that look at a sheet.
void AppendGlyph(std::string& svg, std::string_view text, const GlyphBox& box, bool vertical,
                 const std::string& place) {
  const std::string size = " font-size=\"" + Number(box.size) + "\"";
  if (vertical) {
    svg += "<text class=\"v\" x=\"" + Number(box.centreX) + "\" y=\"" +
           Number(box.centreY - box.size / 2) + "\"" + size + place + ">";
  } else {
    svg += "<text class=\"h\" x=\"" + Number(box.centreX) + "\" y=\"" + Number(box.centreY) + "\"" +
           size + place + ">";
  }
  svg += Escaped(text) + "</text>\n";
}

// Lines and squares are counted from 1 there, as children count them; the marks below a line
// are in its square 21.
std::string Place(int line, int square) {
  return " data-line=\"" + std::to_string(line + 1) + "\" data-square=\"" +
         std::to_string(square + 1) + "\"";
}

bool DrawnVertically(Form form) { return form == Form::kTurned || form == Form::kCorner; }

void AppendGrid(std::string& svg, const SheetGeometry& geometry) {
  const double height = geometry.GridBottom() - geometry.gridTop;
  svg += "<rect x=\"" + Number(geometry.GridLeft()) + "\" y=\"" + Number(geometry.gridTop) +
         "\" width=\"" + Number(geometry.GridRight() - geometry.GridLeft()) + "\" height=\"" +
         Number(height) + "\" stroke-width=\"" + Number(kFrameStroke) + "\"/>\n";
  std::string squares;
  for (int line = 0; line < kLinesPerSheet; ++line) {
    const double left = geometry.LineCentre(line) - geometry.square / 2;
    svg += "<rect class=\"line\" data-line=\"" + std::to_string(line + 1) + "\" x=\"" +
           Number(left) + "\" y=\"" + Number(geometry.gridTop) + "\" width=\"" +
           Number(geometry.square) + "\" height=\"" + Number(height) + "\" stroke-width=\"" +
           Number(kGridStroke) + "\"/>\n";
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
  svg += "<polygon points=\"" + mark + "\" class=\"ink\"/>\n";
}

std::string SvgSheet(const Sheet& sheet, int number, const SheetGeometry& geometry,
                     const Settings& settings) {
  const std::string ink = Colour(InkOf(settings.colour));
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(geometry.pageWidth) +
         "mm\" height=\"" + Number(geometry.pageHeight) + "mm\" viewBox=\"0 0 " +
         Number(geometry.pageWidth) + " " + Number(geometry.pageHeight) + "\">\n";
  svg += "<title>原稿用紙 " + std::to_string(number) + "枚目</title>\n";
  svg += "<style>text{font-family:" + std::string(kFontFamilies) +
         ";fill:#000}.v{writing-mode:vertical-rl}.h{text-anchor:middle;dominant-baseline:"
         "central}.ink{fill:" +
         ink + ";stroke:none}</style>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  svg += "<g fill=\"none\" stroke=\"" + ink + "\">\n";
  AppendGrid(svg, geometry);
  svg += "</g>\n";
  const GlyphBox numberBox = geometry.SheetNumber();
  svg += "<text class=\"h\" x=\"" + Number(numberBox.centreX) + "\" y=\"" +
         Number(numberBox.centreY) + "\" font-size=\"" + Number(numberBox.size) +
         "\" style=\"fill:" + ink + "\">" + std::to_string(number) + "</text>\n";
  for (int line = 0; line < kLinesPerSheet; ++line) {
    const ManuscriptLine& manuscriptLine = sheet.lines[static_cast<std::size_t>(line)];
    for (int square = 0; square < kSquaresPerLine; ++square) {
      const Square& held = manuscriptLine.squares[static_cast<std::size_t>(square)];
      if (!held.text.empty()) {
        AppendGlyph(svg, held.text.Utf8(), geometry.Main(line, square, held.form),
                    DrawnVertically(held.form), Place(line, square));
      }
      int index = 0;
      for (const std::string& mark : held.hanging.Characters()) {
        AppendGlyph(svg, mark, geometry.Hanging(line, square, index++), true,
                    Place(line, square) + " data-hanging=\"\"");
      }
    }
    int index = 0;
    for (const std::string& mark : manuscriptLine.below.Characters()) {
      AppendGlyph(svg, mark, geometry.Below(line, index++), true,
                  Place(line, kSquaresPerLine) + " data-hanging=\"\"");
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace

void DrawSvgSheets(const document::Document& document, const Settings& settings,
                   const std::function<void(const std::string& svg)>& each) {
  const SheetGeometry geometry = GeometryOf(settings.paper);
  int number = 0;
  LayOutSheets(document, settings,
               [&](const Sheet& sheet) { each(SvgSheet(sheet, ++number, geometry, settings)); });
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
