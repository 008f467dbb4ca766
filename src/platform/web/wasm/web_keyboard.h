// The keyboard of the page: key presses, the input method's committed text and the text it is
// composing, queued by the page's event handlers and read here one at a time.
#pragma once

#include <functional>
#include <string>

#include "platform/keyboard.h"
#include "platform/web/wasm/web_canvas.h"
#include "screen/screen.h"

namespace platform::web {

class WebKeyboard : public Keyboard {
 public:
  // `beforeWait` runs each time the program is about to wait for the browser with nothing read.
  WebKeyboard(const screen::Screen& screen, WebCanvas& canvas, std::function<void()> beforeWait);

  // Shows the screen as it is now, rings the bells it sounded since the last read, then gives
  // one key: a key press, or the whole text the input method committed. When none is waiting it
  // lets the browser run until one comes or blinking text is due, and returns "". A read after
  // a key returns "".
  std::string ReadKey() override;

 private:
  // The next queued input that is a key for the program; "" when the queue holds none.
  std::string NextKey();

  const screen::Screen& screen_;
  WebCanvas& canvas_;
  std::function<void()> beforeWait_;
  int bellsRung_ = 0;
  bool keyDelivered_ = false;
  std::string composition_;  // the input method's text while it is being composed (UTF-8)
};

}  // namespace platform::web
