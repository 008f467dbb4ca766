#include "report/in_parallel.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace report {

std::size_t ParallelThreads() {
  std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
  rlimit space{};
  if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
    // Each thread reserves its stack and, with the C library's allocator, a heap of its own of
    // up to 64 MB; half the space is left for the work.
    constexpr rlim_t kUsualStack = rlim_t{8} << 20;
    constexpr rlim_t kThreadHeap = rlim_t{64} << 20;
    rlimit stack{};
    const bool stackKnown = getrlimit(RLIMIT_STACK, &stack) == 0 &&
                            stack.rlim_cur != RLIM_INFINITY && stack.rlim_cur > 0;
    const rlim_t perThread = (stackKnown ? stack.rlim_cur : kUsualStack) + kThreadHeap;
    threads = std::clamp<std::size_t>(space.rlim_cur / 2 / perThread, 1, threads);
  }
  return threads;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::mutex failedGuard;
  std::exception_ptr failed;
  // A call that throws stops the others taking more; the caller gets the first exception.
  const auto takeWork = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(failedGuard);
        if (!failed) failed = std::current_exception();
        next = count;
      }
    }
  };
  const std::size_t threads = std::min(count, ParallelThreads());
  // std::thread joined by hand rather than std::jthread, which the web edition's standard
  // library lacks; there no thread starts and this one does all the work.
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(takeWork);
    } catch (const std::system_error&) {
      break;  // those started and this one share the rest
    }
  }
  takeWork();
  for (std::thread& helper : helpers) helper.join();
  if (failed) std::rethrow_exception(failed);
}

}  // namespace report
