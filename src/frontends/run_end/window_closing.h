// Closing the window: with a composition that is not what its file holds the child is asked
// first, and saving from that question ends the program without a recovery file.
#pragma once

#include <functional>

#include "frontends/run_end/run_end.h"
#include "frontends/window/close_answer.h"
#include "program/program.h"

namespace platform {

class WindowClosing {
 public:
  // `ask` asks the closing question over the window; `tellSaveFailed` says there that saving
  // did not work and the composition is still open.
  WindowClosing(program::Program& program, std::function<CloseAnswer()> ask,
                std::function<void()> tellSaveFailed);

  // Asked when the window is to close: true lets it close, false keeps the program going.
  bool MayClose();
  // Why the keys ended: the closing as answered, or else a termination signal.
  InputEnd WhyInputEnded() const;

 private:
  enum class Closing { kStay, kEnd, kEndSaved };

  Closing Ask();

  program::Program& program_;
  std::function<CloseAnswer()> ask_;
  std::function<void()> tellSaveFailed_;
  Closing closing_ = Closing::kStay;
};

}  // namespace platform
