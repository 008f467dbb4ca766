// A keyboard for tests: a queue of keys, and checks among them. Each read returns the next key,
// the read after it returns "" (one key press each); a check runs when the program next reads
// a key after the keys before it were read; once the queue is used up the next read throws
// platform::InputClosed, so a routine that waits for more keys than a test gives ends the test
// instead of hanging it.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include "platform/key_codes.h"
#include "platform/keyboard.h"

namespace testing_support {

class ScriptedKeyboard : public platform::Keyboard {
 public:
  ScriptedKeyboard() = default;
  ScriptedKeyboard(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys) Push(key);
  }

  void Push(std::string key) { steps_.emplace_back(std::move(key)); }
  void Check(std::function<void()> check) { steps_.emplace_back(std::move(check)); }

  // Keys not read yet.
  std::size_t Remaining() const {
    std::size_t keys = 0;
    for (const auto& step : steps_) keys += std::holds_alternative<std::string>(step);
    return keys;
  }
  // Checks the program never reached.
  std::size_t PendingChecks() const { return steps_.size() - Remaining(); }

  std::string ReadKey() override {
    if (pauseNext_) {
      pauseNext_ = false;
      return "";
    }
    while (!steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.pop_front();
      if (auto* check = std::get_if<std::function<void()>>(&step)) {
        (*check)();
        continue;
      }
      pauseNext_ = true;
      return std::get<std::string>(std::move(step));
    }
    throw platform::InputClosed{};
  }

 private:
  std::deque<std::variant<std::string, std::function<void()>>> steps_;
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
