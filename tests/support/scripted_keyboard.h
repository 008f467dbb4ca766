// A keyboard for tests: a queue of keys. Each read returns the next key, the read after it
// returns "" (one key press each); once the queue is used up the next read throws
// platform::InputClosed, so a routine that waits for more keys than a test gives ends the test
// instead of hanging it.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/key_codes.h"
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

// A key's bytes from the key table, as a keyboard gives them.
inline std::string KeyOf(platform::Key key) { return std::string(platform::KeyBytes(key)); }
// The NUL byte and any code byte, also one that belongs to no key.
inline std::string SpecialKey(char code) { return std::string(1, '\0') + code; }
inline const std::string kUp = KeyOf(platform::Key::Up);
inline const std::string kDown = KeyOf(platform::Key::Down);
inline const std::string kLeft = KeyOf(platform::Key::Left);
inline const std::string kRight = KeyOf(platform::Key::Right);
inline const std::string kF1 = KeyOf(platform::Key::F1);
inline const std::string kEnter = KeyOf(platform::Key::Enter);
inline const std::string kEsc = KeyOf(platform::Key::Escape);
inline const std::string kBackspace = KeyOf(platform::Key::Backspace);

}  // namespace testing_support
