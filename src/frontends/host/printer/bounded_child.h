// A child process that may hang (a print command that never returns, a printer device that
// blocks on open): waited for only so long, and never past a termination signal.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

// Runs `work` in a new child process, in a process group of its own; the child exits with what
// `work` returns. Waits for it at most `timeout`, and only until a termination signal comes
// (TerminationRequested); then the whole group is killed and waited for. True when the child
// exited with 0 in time.
bool RunBounded(const std::function<int()>& work, std::chrono::milliseconds timeout);

}  // namespace platform
