#include "report/in_parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

// Every index is worked on exactly once, however many there are beside the machine's cores.
TEST(InParallel, CallsTheWorkOnceForEveryIndex) {
  for (const std::size_t count : {0u, 1u, 3u, 1000u}) {
    std::vector<std::atomic<int>> calls(count);
    report::InParallel(count, [&](std::size_t i) { ++calls[i]; });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], 1) << i << " of " << count;
  }
}

// A call that throws does not end the program from its thread: the caller gets the exception.
TEST(InParallel, HandsTheFirstExceptionToTheCaller) {
  EXPECT_THROW(report::InParallel(100,
                                  [](std::size_t i) {
                                    if (i == 37) throw std::runtime_error("unreadable");
                                  }),
               std::runtime_error);
}

}  // namespace
