// A keyboard for tests of failures: the scripted keys, and at every read a look at the screen
// for a message that tells the child something failed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "screen/screen.h"
#include "support/screen_text.h"
#include "support/scripted_keyboard.h"
#include "support/sjis_text.h"

namespace testing_support {

class TellingKeyboard : public platform::Keyboard {
 public:
  TellingKeyboard(const screen::Screen& screen, std::vector<std::string> keys) : screen_(screen) {
    Give(std::move(keys));
  }

  // New keys, from a screen that told nothing yet.
  void Give(std::vector<std::string> keys) {
    keys_ = ScriptedKeyboard();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      keys_.Check([this, i] {
        if (beforeKey) beforeKey(static_cast<int>(i));
      });
      keys_.Push(std::move(keys[i]));
    }
    told = false;
    toldOn.clear();
    beforeKey = nullptr;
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
    return keys_.ReadKey();
  }

 private:
  const screen::Screen& screen_;
  ScriptedKeyboard keys_;
};

}  // namespace testing_support
