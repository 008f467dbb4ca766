// The one way a front end's keyboard reads: the window's, the page's and the replay's alike.
#pragma once

#include <string>

#include "platform/keyboard.h"
#include "screen/screen.h"

namespace screen {

// Each read first shows the screen as it is now and rings the bells it sounded since the last
// read, then gives one key, or "" when none came; the read after a key gives "" without looking
// for one, so that every key press is a read of its own and keys that queued up while a frame
// was shown never merge into one input.
class FrontEndKeyboard : public platform::Keyboard {
 public:
  std::string ReadKey() final;

 protected:
  explicit FrontEndKeyboard(const Screen& screen);
  const Screen& Shown() const { return screen_; }

 private:
  // Puts `screen` where the user sees it.
  virtual void Show(const Screen& screen) = 0;
  virtual void RingBell() = 0;
  // The next key, waiting as the front end waits; "" when the wait brought none. Throws
  // platform::InputClosed when no key will come again.
  virtual std::string NextKey() = 0;

  const Screen& screen_;
  int bellsRung_;
  bool keyDelivered_ = false;
};

}  // namespace screen
