// The keyboard of dondon-replay: every read takes the next step of a parsed script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontends/replay/script.h"
#include "screen/front_end_keyboard.h"
#include "screen/screen.h"

namespace platform {

class ScriptKeyboard : public screen::FrontEndKeyboard {
 public:
  // `snapshot` writes the snapshot of the given name.
  ScriptKeyboard(const screen::Screen& screen, std::vector<ScriptStep> steps,
                 std::function<void(const std::string&)> snapshot);

 private:
  // The replay shows its screen only in the snapshots the script asks for, and has no bell.
  void Show(const screen::Screen&) override {}
  void RingBell() override {}
  // Writes the snapshots that are due, then delivers the next key; when the script is used up it
  // throws InputClosed.
  std::string NextKey() override;

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::function<void(const std::string&)> snapshot_;
};

}  // namespace platform
