// Work of many independent parts spread over the machine's cores: the compositions of a class
// report, the earlier files an output folder lets go of.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Threads started once for a whole run, as many as the machine has cores beside the one that
// makes them; starting them anew for each batch of a class cost more than some batches' work.
// Where no thread can be started, or the process's address space is limited, there are none.
class Workers {
 public:
  Workers();
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Calls work(i) once for every i from 0 to count - 1, on these threads and the caller's, and
  // returns when every call has returned. Calls for different i run at the same time: each must
  // touch only what is its own. A call that throws stops the others taking more; the caller
  // gets the first exception. Without threads the caller does them one by one.
  void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

 private:
  void Serve();
  void TakeWork();

  std::vector<std::thread> threads_;
  std::mutex guard_;
  std::condition_variable started_;
  std::condition_variable finished_;
  // The call being worked on, numbered so that each thread joins every call once.
  std::size_t call_ = 0;
  std::size_t threadsDone_ = 0;
  bool ending_ = false;
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::exception_ptr failed_;
};

}  // namespace platform
