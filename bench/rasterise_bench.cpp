// Rasterising a full screen into 640x400 RGBA, as every snapshot and every full repaint of the
// window does, with each cell kernel the processor has, beside a memset of the frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame_memset.h"
#include "screen/cell_paint.h"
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

void RasteriseFullScreen(benchmark::State& state, screen::CellKernel kernel) {
  const screen::Screen screen = FullScreen();
  std::vector<std::uint32_t> rgba(screen::kWidth * screen::kHeight);
  const screen::CellKernel chosen = screen::ActiveCellKernel();
  screen::ChooseCellKernel(kernel);
  bool blinkVisible = true;
  for (auto _ : state) {
    screen::Rasterise(screen, blinkVisible, rgba);
    benchmark::DoNotOptimize(rgba.data());
    blinkVisible = !blinkVisible;
  }
  screen::ChooseCellKernel(chosen);
  const double memset = MemsetOfTheFrameMicroseconds();
  state.counters["memset_us"] = memset;
  state.counters["limit_time"] = 100;
  state.SetLabel(screen::CellKernelName(kernel));
}

// One benchmark for each kernel this processor runs.
const bool kRegistered = [] {
  for (const screen::CellKernel kernel : screen::SupportedCellKernels()) {
    benchmark::RegisterBenchmark(
        (std::string("BM_RasteriseFullScreen/") + screen::CellKernelName(kernel)).c_str(),
        RasteriseFullScreen, kernel)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
