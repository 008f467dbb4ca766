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
  // Under a limit of address space (prlimit --as) each thread's stack and allocation arena would
  // take tens of megabytes of it that the thread never touches: the work is done here alone.
  rlimit space{};
  const bool spaceLimited = getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY;
  const std::size_t threads =
      spaceLimited
          ? 1
          : std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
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
