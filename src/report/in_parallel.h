// The compositions of a class are looked at and written out one independent of another, so the
// report spreads them over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace report {

// Calls work(i) once for every i from 0 to count - 1, on as many threads as the machine has
// cores, and returns when every call has returned. Calls for different i run at the same time:
// each must touch only what is its own. Where no thread can be started, or the process's address
// space is limited, it does them one by one.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace report
