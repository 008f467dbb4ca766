// Termination signals (SIGTERM, SIGINT, SIGHUP) turned into the ordinary end of the program, so
// that an open composition is kept before the process goes.
#pragma once

#include <string>

#include "platform/keyboard.h"

namespace platform {

// From now on each of the three signals is only noted when it comes, a second one too: the
// program ends at its next key read, after it has kept the composition.
void CatchTerminationSignals();

// True once one of them came.
bool TerminationRequested();

// A descriptor that becomes readable when one of them came, for a front end that sleeps until
// something happens; -1 before CatchTerminationSignals.
int TerminationDescriptor();

// A keyboard that ends the program with InputClosed, as a closed window does, at the first read
// after a termination signal came, and reads `keys` until then.
class SignalWatchingKeyboard : public Keyboard {
 public:
  explicit SignalWatchingKeyboard(Keyboard& keys) : keys_(keys) {}

  std::string ReadKey() override;
  void ExpectInput(InputKind kind, int row, int column) override {
    keys_.ExpectInput(kind, row, column);
  }
  void WrapTextAt(int lastColumn) override { keys_.WrapTextAt(lastColumn); }

 private:
  Keyboard& keys_;
};

}  // namespace platform
