// A keyboard for tests of failures: keys in turn, each followed by an empty read, and at every
// read a look at the screen for a message that tells the child something failed.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "screen/screen.h"
#include "support/screen_text.h"
#include "support/sjis_text.h"

namespace testing_support {

class TellingKeyboard : public platform::Keyboard {
 public:
  TellingKeyboard(const screen::Screen& screen, std::vector<std::string> keys)
      : screen_(screen), keys_(keys.begin(), keys.end()) {}

  // New keys, from a screen that told nothing yet.
  void Give(std::vector<std::string> keys) {
    keys_.assign(keys.begin(), keys.end());
    told = false;
    toldOn.clear();
    beforeKey = nullptr;
    pause_ = false;
    given_ = 0;
  }

  // True once the screen showed a sad face, or the question the name entry asks when it found
  // no file.
  bool told = false;
  std::string toldOn;  // the rows of the last screen that told, each ended by "\n"
  // Runs before the key with this index (from 0) is given.
  std::function<void(int)> beforeKey;

  std::string ReadKey() override {
    std::string shown;
    for (int row = 1; row <= screen::kRows; ++row) shown += RowText(screen_, row) + "\n";
    if (shown.find("+_+") != std::string::npos ||
        shown.find(Sjis("そういう作文ファイルはありません。")) != std::string::npos) {
      told = true;
      toldOn = shown;
    }
    if (pause_) {
      pause_ = false;
      return "";
    }
    if (keys_.empty()) throw platform::InputClosed{};
    if (beforeKey) beforeKey(given_);
    ++given_;
    pause_ = true;
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  const screen::Screen& screen_;
  std::deque<std::string> keys_;
  bool pause_ = false;
  int given_ = 0;
};

}  // namespace testing_support
