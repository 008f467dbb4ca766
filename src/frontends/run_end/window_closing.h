// Closing the window: with a composition that is not what its file holds the child is asked
// first, and saving from that question ends the program without a recovery file. The save is
// the closing dialogue's choice 1: where it would replace another file (a second ｱﾀﾗｼｲ.txt),
// it says why and asks a new name on the program's screen, and Esc there asks the closing
// question again.
#pragma once

#include <functional>
#include <optional>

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
  // The disk's code of the save; nullopt when the child left the question of a new name.
  std::optional<int> SaveAsTheDialogueDoes();

  program::Program& program_;
  std::function<CloseAnswer()> ask_;
  std::function<void()> tellSaveFailed_;
  Closing closing_ = Closing::kStay;
  bool askingAName_ = false;
};

}  // namespace platform
