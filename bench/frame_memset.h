// The floor under every frame: a memset of the 640x400 frame's 1 MB, measured in the same run
// as the work compared with it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "screen/screen.h"

// The median of many memsets, in microseconds.
inline double MemsetOfTheFrameMicroseconds() {
  std::vector<std::uint32_t> frame(screen::kWidth * screen::kHeight);
  std::vector<double> times;
  for (int i = 0; i < 201; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::memset(frame.data(), i, frame.size() * sizeof frame[0]);
    benchmark::ClobberMemory();
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}
