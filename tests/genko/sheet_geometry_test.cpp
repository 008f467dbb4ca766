// Where the glyphs of a square go, which both the SVG and the PDF drawings take.
#include "genko/sheet_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using genko::Form;
using genko::GlyphBox;

struct Box {
  double left, top, right, bottom;
};

Box EmOf(const GlyphBox& glyph) {
  return {glyph.centreX - glyph.size / 2, glyph.centreY - glyph.size / 2,
          glyph.centreX + glyph.size / 2, glyph.centreY + glyph.size / 2};
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Boxes that only touch are apart.
bool Apart(const Box& a, const Box& b) {
  constexpr double kTouch = 1e-9;
  return a.right <= b.left + kTouch || b.right <= a.left + kTouch || a.bottom <= b.top + kTouch ||
         b.bottom <= a.top + kTouch;
}

genko::Square SquareOf(const std::u32string& text, Form form, const std::u32string& marks) {
  genko::Square square;
  for (const char32_t code : text) square.text.Append(code);
  for (const char32_t code : marks) square.hanging.Append(code);
  square.form = form;
  return square;
}

// Marks hanging in a line's last square with its character each get a place of their own: the
// character's em square and every mark's lie inside the square and apart from each other, on
// both papers, however many marks there are.
TEST(SheetGeometry, MarksHangingBesideTheLastCharacterHaveTheirOwnPlace) {
  const struct {
    std::u32string text;
    Form form;
    std::u32string marks;
  } cases[] = {
      {U"て", Form::kUpright, U"」"},    {U"る", Form::kUpright, U"。」"},
      {U"WM", Form::kSideBySide, U"」"}, {U"っ", Form::kSmall, U"」"},
      {U"」", Form::kTurned, U"』"},     {U"山", Form::kUpright, U"、」』」』"},
  };
  for (const genko::Paper paper : {genko::Paper::kA4, genko::Paper::kB4}) {
    const genko::SheetGeometry geometry = genko::GeometryOf(paper);
    const int line = 3;
    const int last = genko::kSquaresPerLine - 1;
    const Box square{geometry.LineCentre(line) - geometry.square / 2, geometry.SquareTop(last),
                     geometry.LineCentre(line) + geometry.square / 2,
                     geometry.SquareTop(last) + geometry.square};
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.text.size()) + " characters, " +
                   std::to_string(c.marks.size()) + " marks");
      const genko::Square held = SquareOf(c.text, c.form, c.marks);
      std::vector<Box> boxes = {EmOf(geometry.Main(line, last, held))};
      for (int mark = 0; mark < static_cast<int>(c.marks.size()); ++mark) {
        boxes.push_back(EmOf(geometry.Hanging(line, last, held, mark)));
      }
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(Inside(boxes[i], square)) << "box " << i;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          EXPECT_TRUE(Apart(boxes[i], boxes[j])) << "boxes " << i << " and " << j;
        }
      }
    }
  }
}

// A character alone keeps the whole square; a 」 sharing the square of a 。 sits in its lower
// right, below the 。 of the upper right.
TEST(SheetGeometry, ACharacterWithoutMarksAndTheBracketAfterAFullStop) {
  const genko::SheetGeometry geometry = genko::GeometryOf(genko::Paper::kA4);
  const GlyphBox alone = geometry.Main(0, 5, SquareOf(U"て", Form::kUpright, U""));
  EXPECT_DOUBLE_EQ(alone.size, geometry.fontSize);
  EXPECT_DOUBLE_EQ(alone.centreX, geometry.LineCentre(0));
  EXPECT_DOUBLE_EQ(alone.centreY, geometry.SquareTop(5) + geometry.square / 2);

  const genko::Square stop = SquareOf(U"。", Form::kCorner, U"」");
  EXPECT_DOUBLE_EQ(geometry.Main(0, 5, stop).size, geometry.fontSize);
  const GlyphBox bracket = geometry.Hanging(0, 5, stop, 0);
  EXPECT_GT(bracket.centreX, geometry.LineCentre(0));
  EXPECT_GT(bracket.centreY, geometry.SquareTop(5) + geometry.square / 2);
}

}  // namespace
