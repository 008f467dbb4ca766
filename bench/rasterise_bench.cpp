// Rasterising a full screen into 640x400 RGBA, as every frame of the window and every snapshot
// does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/rasterise.h"
#include "screen/screen.h"

namespace {

// Every text cell holds a character (full-width kanji and kana, half-width text, all colours
// with reverse and blinking among them) over boxes on the graphics page.
screen::Screen FullScreen() {
  screen::Screen screen;
  for (int i = 0; i < 16; ++i) screen.FillBox(i * 40, i * 25, i * 40 + 80, i * 25 + 60, i);
  // Pieces of even length, so that a row of them ends exactly at column 80.
  const std::string_view pieces[] = {"\x8d\xec\x95\xb6\x82\xf0\x82\xa9\x82\xad", "Jr. \xb6\xc0"};
  for (int row = 1; row <= screen::kRows; ++row) {
    for (int column = 1, i = 0;; ++i) {
      const std::string_view piece = pieces[(row + i) % 2];
      if (column + static_cast<int>(piece.size()) > screen::kColumns + 1) break;
      screen.Locate(row, column);
      screen.SetColour((row * 7 + i) % 32);
      screen.Print(piece, false);
      column += static_cast<int>(piece.size());
    }
  }
  return screen;
}

void BM_RasteriseFullScreen(benchmark::State& state) {
  const screen::Screen screen = FullScreen();
  std::vector<std::uint32_t> rgba(screen::kWidth * screen::kHeight);
  bool blinkVisible = true;
  for (auto _ : state) {
    screen::Rasterise(screen, blinkVisible, rgba);
    benchmark::DoNotOptimize(rgba.data());
    blinkVisible = !blinkVisible;
  }
}
BENCHMARK(BM_RasteriseFullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
