#include "frontends/window/question_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/font.h"
#include "screen/rasterise.h"
#include "sjis/sjis.h"

namespace platform {
namespace {

// Two lines, two answers: a box of 4 + 2 + 3 = 7 rows and 4 + 10 = 14 columns ("あいうえお" is
// the widest at 10), centred at row 7, column 34.
const Question kQuestion{{"あA", "あいうえお"}, {"はい", "いいえ"}};
constexpr std::uint32_t kBackground = 0x123456FF;

std::vector<std::uint32_t> Drawn(int chosen) {
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight, kBackground);
  DrawQuestion(kQuestion, chosen, frame);
  return frame;
}

std::uint32_t At(const std::vector<std::uint32_t>& frame, int x, int y) {
  return frame[static_cast<std::size_t>(y) * screen::kWidth + x];
}

TEST(QuestionBox, CentredOverTheScreenAndOpaque) {
  const PixelRect box = QuestionBox(kQuestion);
  EXPECT_EQ(box, (PixelRect{33 * 8, 6 * 20, 14 * 8, 7 * 20}));
  const auto frame = Drawn(0);
  for (int y = 0; y < screen::kHeight; ++y) {
    for (int x = 0; x < screen::kWidth; ++x) {
      const bool inside =
          x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
      ASSERT_EQ(At(frame, x, y) == kBackground, !inside) << x << "," << y;
    }
  }
}

// The lines start two cells into the box, a row below its top, in the screen font's glyphs.
TEST(QuestionBox, LinesInTheScreenFont) {
  const auto frame = Drawn(0);
  const std::uint32_t ink = screen::GraphicsColour(0);
  const auto a = sjis::FromUtf8("あ");
  ASSERT_TRUE(a && a->size() == 2);
  const auto& full = screen::FullWidthGlyph(
      sjis::JisCode(static_cast<unsigned char>((*a)[0]), static_cast<unsigned char>((*a)[1])));
  const auto& half = screen::HalfWidthGlyph('A');
  const int left = 35 * 8;
  const int top = 7 * 20;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(At(frame, left + x, top + y) == ink, ((full[y] >> (15 - x)) & 1) != 0);
    }
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(At(frame, left + 16 + x, top + y) == ink, ((half[y] >> (7 - x)) & 1) != 0);
    }
  }
}

// The chosen answer's row is in reverse across the box, less its outer column at each side.
TEST(QuestionBox, ChosenAnswerInReverse) {
  const std::uint32_t ink = screen::GraphicsColour(0);
  const std::uint32_t paper = screen::GraphicsColour(7);
  const int firstAnswerTop = 10 * 20;  // rows 7 blank, 8-9 lines, 10 blank, 11-12 answers
  const int barLeft = 34 * 8;          // the box's second column
  for (const int chosen : {0, 1}) {
    const auto frame = Drawn(chosen);
    for (int answer = 0; answer < 2; ++answer) {
      const int y = firstAnswerTop + answer * 20 + 18;  // below the glyphs
      EXPECT_EQ(At(frame, barLeft, y), answer == chosen ? ink : paper) << chosen << answer;
      EXPECT_EQ(At(frame, barLeft + 12 * 8 - 1, y), answer == chosen ? ink : paper);
      EXPECT_EQ(At(frame, barLeft - 1, y), paper);
    }
  }
}

TEST(QuestionBox, AnswerUnderThePointer) {
  struct Case {
    int x, y;
    std::optional<int> answer;
  };
  const Case cases[] = {
      {320, 200, 0},                    // the first answer's row
      {320, 239, 1},                    // the second's last pixel row
      {34 * 8, 205, 0},                 // the bar's first column
      {34 * 8 - 1, 205, std::nullopt},  // the box's outer column
      {46 * 8 - 1, 225, 1},             // the bar's last column
      {46 * 8, 225, std::nullopt},      // the box's outer column at the right
      {320, 160, std::nullopt},         // a line of the question
      {320, 240, std::nullopt},         // the blank row below the answers
      {10, 10, std::nullopt},           // outside the box
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerAt(kQuestion, c.x, c.y), c.answer) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace platform
