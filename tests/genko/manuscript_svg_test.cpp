// The SVG sheets the class report and the web edition take: one document per sheet, the
// child's text escaped. How they look is checked in Chromium (svg_in_chromium.sh).
#include "genko/manuscript_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/utf8_document.h"

namespace {

using testing_support::Utf8Document;

// Counts the places where part begins; the search goes on one character behind each hit.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(ManuscriptSvg, EverySheetIsADocumentOfItsOwn) {
  // Twenty-five lines need two sheets. The first paragraph is replaced by one with characters that
  // XML reserves, and still fits on one line.
  std::vector<std::string> paragraphs(25, "あめ。");
  paragraphs[0] = "1<2&3>2。";
  const std::vector<std::string> sheets = genko::ManuscriptSvgSheets(Utf8Document(paragraphs));
  ASSERT_EQ(sheets.size(), 2u);
  for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    EXPECT_EQ(sheets[sheet].rfind("<?xml", 0), 0u);
    EXPECT_EQ(Count(sheets[sheet], "<svg "), 1u);
    EXPECT_EQ(Count(sheets[sheet], "</svg>"), 1u);
    // The grid is complete on both sheets, although the second has text on five lines only.
    EXPECT_EQ(Count(sheets[sheet], "<rect class=\"line\""), 20u);
    EXPECT_NE(sheets[sheet].find("<title>原稿用紙 " + std::to_string(sheet + 1) + "枚目</title>"),
              std::string::npos);
  }
  // Each character stands alone in its square, so its escaped form fills the whole text element.
  EXPECT_NE(sheets[0].find(">&lt;</text>"), std::string::npos);
  EXPECT_NE(sheets[0].find(">&amp;</text>"), std::string::npos);
  // Finds the child's "<2" if it was copied unescaped, which an XML reader would take for the
  // start of a tag.
  EXPECT_EQ(sheets[0].find("<2"), std::string::npos);
}

TEST(ManuscriptSvg, SettingsChooseThePaperAndTheInk) {
  const auto document = Utf8Document({"あめ。"});
  // Without settings the sheet is A4 with the green grid. The second sheet changes paper and ink
  // together, and the sizes are those of paper on its side, width first.
  const std::string a4 = genko::ManuscriptSvgSheets(document)[0];
  genko::Settings settings;
  settings.paper = genko::Paper::kB4;
  settings.colour = genko::GridColour::kRed;
  const std::string b4 = genko::ManuscriptSvgSheets(document, settings)[0];
  EXPECT_NE(a4.find("width=\"297.00mm\" height=\"210.00mm\""), std::string::npos);
  EXPECT_NE(b4.find("width=\"364.00mm\" height=\"257.00mm\""), std::string::npos);
  EXPECT_NE(a4.find("stroke=\"#59a870\""), std::string::npos);
  EXPECT_NE(b4.find("stroke=\"#de5c4d\""), std::string::npos);
}

}  // namespace
