// The keyboard of dondon-replay: every read takes the next step of a parsed script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontends/replay/script.h"
#include "platform/keyboard.h"

namespace platform {

class ScriptKeyboard : public Keyboard {
 public:
  // `snapshot` writes the snapshot of the given name.
  ScriptKeyboard(std::vector<ScriptStep> steps, std::function<void(const std::string&)> snapshot);

  // A read after a delivered key returns "". Any other read first writes the snapshots that are
  // due, then delivers the next key; when the script is used up it throws InputClosed.
  std::string ReadKey() override;

 private:
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  bool keyDelivered_ = false;
  std::function<void(const std::string&)> snapshot_;
};

}  // namespace platform
