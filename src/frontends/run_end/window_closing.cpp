#include "frontends/run_end/window_closing.h"

#include <optional>
#include <utility>

#include "files/close_composition_screen.h"
#include "files/composition_file.h"
#include "frontends/host/termination_signals.h"
#include "platform/disk.h"

namespace platform {

WindowClosing::WindowClosing(program::Program& program, std::function<CloseAnswer()> ask,
                             std::function<void()> tellSaveFailed)
    : program_(program), ask_(std::move(ask)), tellSaveFailed_(std::move(tellSaveFailed)) {}

bool WindowClosing::MayClose() {
  // Closed again while a name is asked for the save: the name is answered (or left) first.
  if (askingAName_) return false;
  closing_ = Ask();
  return closing_ != Closing::kStay;
}

WindowClosing::Closing WindowClosing::Ask() {
  if (!program_.CompositionOpen || !files::DiffersFromItsFile(program_)) return Closing::kEnd;
  for (;;) {
    switch (ask_()) {
      case CloseAnswer::SaveAndEnd: {
        const std::optional<int> code = SaveAsTheDialogueDoes();
        if (!code) continue;  // the name's question left: the closing question again
        if (*code == kDiskOk) return Closing::kEndSaved;
        tellSaveFailed_();
        return Closing::kStay;
      }
      case CloseAnswer::EndWithoutSaving:
        return Closing::kEnd;
      case CloseAnswer::GoBack:
        return Closing::kStay;
    }
    return Closing::kStay;
  }
}

std::optional<int> WindowClosing::SaveAsTheDialogueDoes() {
  // The name is asked on the program's own screen, which the window shows while the keys are
  // read; the screen it showed before comes back unless the program ends.
  const screen::Screen shown = program_.screen;
  struct NameAsked {
    explicit NameAsked(bool& asking) : asking_(asking) { asking_ = true; }
    ~NameAsked() { asking_ = false; }
    bool& asking_;
  };
  const NameAsked asked(askingAName_);
  files::ClearDialoguePage(program_.screen);
  const std::optional<int> code = files::SaveOrRename(program_, 1);
  if (code != kDiskOk) {
    const int bells = program_.screen.BellCount();
    program_.screen = shown;
    // The bells rung meanwhile stay counted, or the keyboard would take the next ones for them.
    while (program_.screen.BellCount() < bells) program_.screen.Bell();
  }
  return code;
}

InputEnd WindowClosing::WhyInputEnded() const {
  if (closing_ == Closing::kEndSaved) return InputEnd::kClosedSaved;
  if (closing_ == Closing::kEnd && !TerminationRequested()) return InputEnd::kClosed;
  return InputEnd::kTerminated;
}

}  // namespace platform
