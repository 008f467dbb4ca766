// The window's scaling step: a whole rasterised frame scaled sharply into a 1366x768 display's
// window (1228x768, 1.92 window pixels a screen pixel), as a full repaint of the window does
// without a GPU; and one text cell of it, as a key does. The limit is 1 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "frontends/window/sharp_scaling.h"
#include "screen/rasterise.h"

namespace {

void ScaleSharply(benchmark::State& state, platform::PixelRect rect) {
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight);
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = (i * 2654435761u) | 0xFF;
  const platform::Viewport viewport{69, 0, 1228, 768};
  std::vector<std::uint32_t> window(1366 * 768);
  platform::SharpScaler scaler;
  scaler.Fit(viewport);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scaler.Draw(frame, rect, window.data(), 1366 * 4));
    benchmark::ClobberMemory();
  }
  state.counters["limit_time"] = 1000;
}

BENCHMARK_CAPTURE(ScaleSharply, BM_SharpScalingWholeFrame1366x768,
                  platform::PixelRect{0, 0, screen::kWidth, screen::kHeight})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScaleSharply, BM_SharpScalingOneCell1366x768, platform::PixelRect{80, 40, 16, 20})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
