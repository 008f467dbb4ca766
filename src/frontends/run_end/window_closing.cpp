#include "frontends/run_end/window_closing.h"

#include <utility>

#include "files/composition_file.h"
#include "files/composition_origin.h"
#include "frontends/host/termination_signals.h"
#include "platform/disk.h"

namespace platform {

WindowClosing::WindowClosing(program::Program& program, std::function<CloseAnswer()> ask,
                             std::function<void()> tellSaveFailed)
    : program_(program), ask_(std::move(ask)), tellSaveFailed_(std::move(tellSaveFailed)) {}

bool WindowClosing::MayClose() {
  closing_ = Ask();
  return closing_ != Closing::kStay;
}

WindowClosing::Closing WindowClosing::Ask() {
  if (!program_.CompositionOpen || !files::DiffersFromItsFile(program_)) return Closing::kEnd;
  switch (ask_()) {
    case CloseAnswer::SaveAndEnd:
      // Only over its own file: another file of the name (a second new composition) is kept,
      // and the child saves under a new name from the closing dialogue.
      if (files::SaveOverItsOwnFile(program_).code == kDiskOk) return Closing::kEndSaved;
      tellSaveFailed_();
      return Closing::kStay;
    case CloseAnswer::EndWithoutSaving:
      return Closing::kEnd;
    case CloseAnswer::GoBack:
      return Closing::kStay;
  }
  return Closing::kStay;
}

InputEnd WindowClosing::WhyInputEnded() const {
  if (closing_ == Closing::kEndSaved) return InputEnd::kClosedSaved;
  if (closing_ == Closing::kEnd && !TerminationRequested()) return InputEnd::kClosed;
  return InputEnd::kTerminated;
}

}  // namespace platform
