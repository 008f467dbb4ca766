#include "frontends/replay/script_keyboard.h"

#include <utility>

namespace platform {

ScriptKeyboard::ScriptKeyboard(std::vector<ScriptStep> steps,
                               std::function<void(const std::string&)> snapshot)
    : steps_(std::move(steps)), snapshot_(std::move(snapshot)) {}

std::string ScriptKeyboard::ReadKey() {
  if (keyDelivered_) {
    keyDelivered_ = false;
    return "";
  }
  for (; next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Snapshot; ++next_) {
    snapshot_(steps_[next_].value);
  }
  if (next_ == steps_.size()) throw InputClosed{};
  keyDelivered_ = true;
  return steps_[next_++].value;
}

}  // namespace platform
