#include "frontends/window/sharp_scaling.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/rasterise.h"

namespace platform {
namespace {

constexpr std::uint32_t kInk = 0xFFFFFFFF;    // white, 0xRRGGBBAA
constexpr std::uint32_t kPaper = 0x000000FF;  // black

// A frame of vertical stripes a screen pixel wide: every other column inked.
std::vector<std::uint32_t> Stripes() {
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight);
  for (int y = 0; y < screen::kHeight; ++y) {
    for (int x = 0; x < screen::kWidth; ++x) frame[y * screen::kWidth + x] = x % 2 ? kInk : kPaper;
  }
  return frame;
}

struct Window {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;
  explicit Window(int w, int h) : width(w), height(h), pixels(w * h, 0xDEADBEEF) {}
  std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

// Every screen pixel comes out the same size: in each window row, the ink of each screen column
// (its window pixels' brightness summed) is the factor's share, whatever the factor, so no
// stroke is drawn wider than another.
TEST(SharpScaler, EveryScreenPixelTakesTheSameShareAtAnyFactor) {
  const auto frame = Stripes();
  for (const int width : {640, 960, 1228, 1280, 1366, 1500}) {
    const Viewport viewport{0, 0, width, width * 400 / 640};
    Window window(viewport.width, viewport.height);
    SharpScaler scaler;
    scaler.Fit(viewport);
    scaler.Draw(frame, {0, 0, screen::kWidth, screen::kHeight}, window.pixels.data(),
                window.width * 4);
    // The ink of the row's window pixels, in 1/255ths of a pixel, summed per stripe pair.
    long long ink = 0;
    for (int x = 0; x < window.width; ++x) ink += window.At(x, viewport.height / 2) & 0xFF;
    const double perInkedColumn = static_cast<double>(ink) / 255 / (screen::kWidth / 2);
    EXPECT_NEAR(perInkedColumn, static_cast<double>(width) / screen::kWidth, 0.01) << width;
    // Grey only where a window pixel straddles two screen pixels: at most one a boundary.
    int mixed = 0;
    for (int x = 0; x < window.width; ++x) {
      const std::uint32_t pixel = window.At(x, 0);
      if (pixel != 0x000000 && pixel != 0xFFFFFF) ++mixed;
    }
    EXPECT_LE(mixed, screen::kWidth) << width;
    if (width % screen::kWidth == 0) {
      EXPECT_EQ(mixed, 0) << width;
    }
  }
}

// A key's few cells are redrawn alone: the window pixels they cover and the mixed ones at their
// edges, nothing else.
TEST(SharpScaler, DrawsOnlyWhatShowsTheRectangleAndSaysWhere) {
  auto frame = Stripes();
  const Viewport viewport{10, 5, 1228, 768};
  Window window(1250, 780);
  SharpScaler scaler;
  scaler.Fit(viewport);
  const PixelRect rect{100, 40, 16, 20};
  const PixelRect drawn = scaler.Draw(frame, rect, window.pixels.data(), window.width * 4);
  const double factor = 1228.0 / 640;
  EXPECT_NEAR(drawn.x, viewport.x + rect.x * factor, 1.0);
  EXPECT_NEAR(drawn.y, viewport.y + rect.y * factor, 1.0);
  EXPECT_NEAR(drawn.width, rect.width * factor, 2.0);
  EXPECT_NEAR(drawn.height, rect.height * factor, 2.0);
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const bool inside =
          x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y && y < drawn.y + drawn.height;
      EXPECT_EQ(window.At(x, y) == 0xDEADBEEF, !inside) << x << "," << y;
      if (window.At(x, y) == 0xDEADBEEF && inside) return;
    }
  }
}

// At a whole factor the picture is squares of pixels, as ScaleRect makes them.
TEST(SharpScaler, AWholeFactorGivesSquares) {
  const auto frame = Stripes();
  Window window(1280, 800);
  SharpScaler scaler;
  scaler.Fit({0, 0, 1280, 800});
  scaler.Draw(frame, {0, 0, screen::kWidth, screen::kHeight}, window.pixels.data(), 1280 * 4);
  for (const int x : {0, 1, 2, 3, 1278, 1279}) {
    EXPECT_EQ(window.At(x, 7), (x / 2) % 2 ? 0xFFFFFFu : 0u) << x;
  }
}

}  // namespace
}  // namespace platform
