/*
 * Plays the parsed steps back through NextKey, with next_ as the only position kept between reads.
 */
#include "frontends/replay/script_keyboard.h"

#include <utility>

namespace platform {

ScriptKeyboard::ScriptKeyboard(const screen::Screen& screen, std::vector<ScriptStep> steps,
                               std::function<void(const std::string&)> snapshot)
    : FrontEndKeyboard(screen), steps_(std::move(steps)), snapshot_(std::move(snapshot)) {}

std::string ScriptKeyboard::NextKey() {
  for (; next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Snapshot; ++next_) {
    snapshot_(steps_[next_].value);
  }
  // Snapshots at the end of the script have been written by now.
  if (next_ == steps_.size()) throw InputClosed{};
  return steps_[next_++].value;
}

}  // namespace platform
