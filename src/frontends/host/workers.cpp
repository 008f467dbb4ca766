#include "frontends/host/workers.h"

#include <sys/resource.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace platform {

Workers::Workers() {
  // Under a limit of address space (prlimit --as) each thread's stack and allocation arena would
  // take tens of megabytes of it that the thread never touches: the work is done by the caller.
  rlimit space{};
  if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) return;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // std::thread joined by hand rather than std::jthread, which the web edition's standard
  // library lacks; there no thread starts and the caller does all the work.
  for (unsigned t = 1; t < cores; ++t) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // those started share the work with the caller
    }
  }
}

Workers::~Workers() {
  {
    const std::lock_guard<std::mutex> lock(guard_);
    ending_ = true;
  }
  started_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  if (threads_.empty() || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(guard_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    threadsDone_ = 0;
    ++call_;
  }
  started_.notify_all();
  TakeWork();
  std::unique_lock<std::mutex> lock(guard_);
  // Every thread has left this call before the next one changes what it reads.
  finished_.wait(lock, [this] { return threadsDone_ == threads_.size(); });
  work_ = nullptr;
  if (failed_) std::rethrow_exception(std::exchange(failed_, nullptr));
}

void Workers::Serve() {
  std::size_t joined = 0;
  std::unique_lock<std::mutex> lock(guard_);
  for (;;) {
    started_.wait(lock, [&] { return ending_ || call_ != joined; });
    if (ending_) return;
    joined = call_;
    lock.unlock();
    TakeWork();
    lock.lock();
    if (++threadsDone_ == threads_.size()) finished_.notify_one();
  }
}

void Workers::TakeWork() {
  for (;;) {
    std::size_t i = 0;
    {
      const std::lock_guard<std::mutex> lock(guard_);
      if (next_ >= count_) return;
      i = next_++;
    }
    try {
      (*work_)(i);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(guard_);
      if (!failed_) failed_ = std::current_exception();
      next_ = count_;
    }
  }
}

}  // namespace platform
