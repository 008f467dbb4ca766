#include "frontends/host/workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every index is worked on exactly once, however many there are beside the machine's cores,
// and the same workers serve one call after another.
TEST(Workers, CallTheWorkOnceForEveryIndex) {
  platform::Workers workers;
  for (const std::size_t count : {0u, 1u, 3u, 1000u, 2u}) {
    std::vector<std::atomic<int>> calls(count);
    workers.InParallel(count, [&](std::size_t i) { ++calls[i]; });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], 1) << i << " of " << count;
  }
}

// A call that throws does not end the program from its thread: the caller gets the exception,
// and the workers go on to serve the next call.
TEST(Workers, HandTheFirstExceptionToTheCaller) {
  platform::Workers workers;
  EXPECT_THROW(workers.InParallel(100,
                                  [](std::size_t i) {
                                    if (i == 37) throw std::runtime_error("unreadable");
                                  }),
               std::runtime_error);
  std::atomic<int> calls = 0;
  workers.InParallel(100, [&](std::size_t) { ++calls; });
  EXPECT_EQ(calls, 100);
}

// Threads are started once, not for every call: over many calls, no more threads ever run the
// work than the machine has cores.
TEST(Workers, AreStartedOnceForManyCalls) {
  std::atomic<unsigned> threads = 0;
  platform::Workers workers;
  for (int call = 0; call < 50; ++call) {
    workers.InParallel(64, [&](std::size_t) {
      thread_local bool counted = false;
      if (!counted) ++threads;
      counted = true;
    });
  }
  EXPECT_GE(threads, 1u);
  EXPECT_LE(threads, std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
