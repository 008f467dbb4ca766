// A keyboard for tests: a queue of keys. Each read returns the next key, the read after it
// returns "" (one key press each); once the queue is used up the next read throws
// platform::InputClosed, so a routine that waits for more keys than a test gives ends the test
// instead of hanging it.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/keyboard.h"

namespace testing_support {

class ScriptedKeyboard : public platform::Keyboard {
 public:
  ScriptedKeyboard() = default;
  ScriptedKeyboard(std::initializer_list<std::string> keys) : keys_(keys) {}

  void Push(std::string key) { keys_.push_back(std::move(key)); }
  // Keys not read yet.
  std::size_t Remaining() const { return keys_.size(); }

  std::string ReadKey() override {
    if (pauseNext_) {
      pauseNext_ = false;
      return "";
    }
    if (keys_.empty()) throw platform::InputClosed{};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    pauseNext_ = true;
    return key;
  }

 private:
  std::deque<std::string> keys_;
  bool pauseNext_ = false;
};

// Bytes of the special keys (0 and a code byte).
inline std::string SpecialKey(char code) { return std::string(1, '\0') + code; }
inline const std::string kUp = SpecialKey(72);
inline const std::string kDown = SpecialKey(80);
inline const std::string kLeft = SpecialKey(75);
inline const std::string kRight = SpecialKey(77);
inline const std::string kF1 = SpecialKey(59);
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";

}  // namespace testing_support
