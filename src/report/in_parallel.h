// The compositions of a class are looked at and written out one independent of another, so the
// report spreads them over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace report {

// How many threads InParallel runs on: one a core, fewer where the address space is limited,
// since each thread reserves room there; at least one.
std::size_t ParallelThreads();

// Calls work(i) once for every i from 0 to count - 1, on up to ParallelThreads() threads, and
// returns when every call has returned. Calls for different i run at the same time:
// each must touch only what is its own. Where no thread can be started it does them one by one.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace report
