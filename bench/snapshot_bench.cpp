// One snapshot of dondon-replay: the text, the colours and the picture of a busy screen.
#include <benchmark/benchmark.h>

#include "frontends/replay/snapshot.h"
#include "screen/screen.h"

namespace {

// Kanji and half-width text in every row, in changing colours, over boxes on the graphics page.
screen::Screen BusyScreen() {
  screen::Screen screen;
  for (int i = 0; i < 16; ++i) screen.FillBox(i * 40, i * 25, i * 40 + 80, i * 25 + 60, i);
  for (int row = 1; row <= screen::kRows; ++row) {
    screen.Locate(row, 1);
    for (int i = 0; i < 8; ++i) {
      screen.SetColour((row + i) % 16);
      screen.Print("\x8d\xec\x95\xb6 Jr.\xb6\xc0", false);
    }
  }
  return screen;
}

void BM_SnapshotText(benchmark::State& state) {
  const screen::Screen screen = BusyScreen();
  for (auto _ : state) benchmark::DoNotOptimize(platform::SnapshotText(screen));
}
BENCHMARK(BM_SnapshotText);

void BM_SnapshotColours(benchmark::State& state) {
  const screen::Screen screen = BusyScreen();
  for (auto _ : state) benchmark::DoNotOptimize(platform::SnapshotColours(screen));
}
BENCHMARK(BM_SnapshotColours);

// Rasterising and the PNG file with its compression.
void BM_SnapshotPicture(benchmark::State& state) {
  const screen::Screen screen = BusyScreen();
  for (auto _ : state) benchmark::DoNotOptimize(platform::SnapshotPicture(screen));
}
BENCHMARK(BM_SnapshotPicture)->Unit(benchmark::kMillisecond);

}  // namespace
