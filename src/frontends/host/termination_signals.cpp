#include "frontends/host/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace platform {

namespace {

// Written by the signal handler, so it cannot live in the program's state: a handler gets no
// context, and a flag of this type is all it may safely touch.
volatile std::sig_atomic_t terminationRequested = 0;
// A pipe the handler writes a byte to (write is safe in a handler): a sleeping reader wakes.
int wakePipe[2] = {-1, -1};

extern "C" void NoteTermination(int) {
  terminationRequested = 1;
  if (wakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
  }
}

}  // namespace

void CatchTerminationSignals() {
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
  struct sigaction action = {};
  action.sa_handler = NoteTermination;
  // No SA_RESETHAND: a second signal close behind the first must not end the process while the
  // composition is being kept; the program is on its way out already.
  action.sa_flags = 0;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested != 0; }

int TerminationDescriptor() { return wakePipe[0]; }

std::string SignalWatchingKeyboard::ReadKey() {
  if (TerminationRequested()) throw InputClosed{};
  std::string key = keys_.ReadKey();
  if (TerminationRequested()) throw InputClosed{};
  return key;
}

}  // namespace platform
