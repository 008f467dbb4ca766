#include "platform/host/termination_signals.h"

#include <signal.h>

#include <csignal>

namespace platform {

namespace {

// Written by the signal handler, so it cannot live in the program's state: a handler gets no
// context, and a flag of this type is all it may safely touch.
volatile std::sig_atomic_t terminationRequested = 0;

extern "C" void NoteTermination(int) { terminationRequested = 1; }

}  // namespace

void CatchTerminationSignals() {
  struct sigaction action = {};
  action.sa_handler = NoteTermination;
  action.sa_flags = SA_RESETHAND;  // the handler is used once, then the default comes back
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested != 0; }

std::string SignalWatchingKeyboard::ReadKey() {
  if (TerminationRequested()) throw InputClosed{};
  std::string key = keys_.ReadKey();
  if (TerminationRequested()) throw InputClosed{};
  return key;
}

}  // namespace platform
