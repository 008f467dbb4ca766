/*
 * Forks a child to do the work and polls it every 10 ms, so that the wait can also end at the
 * deadline or at a termination signal.
 */
#include "frontends/host/printer/bounded_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "frontends/host/termination_signals.h"

namespace platform {

namespace {

constexpr std::chrono::milliseconds kPollInterval(10);

}  // namespace

bool RunBounded(const std::function<int()>& work, std::chrono::milliseconds timeout) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setpgid(0, 0);
    // _exit neither flushes the stdio buffers copied from the parent nor runs its exit handlers.
    _exit(work());
  }
  setpgid(child, child);  // also here, so that the group exists before the first kill
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return false;
    if (TerminationRequested() || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  // The negative number addresses the group, so programs the child started there die too.
  kill(-child, SIGKILL);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return false;
}

}  // namespace platform
