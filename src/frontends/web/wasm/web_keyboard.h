// The keyboard of the page: key presses, the input method's committed text and the text it is
// composing, queued by the page's event handlers and read here one at a time.
#pragma once

#include <functional>
#include <string>

#include "frontends/web/wasm/web_canvas.h"
#include "frontends/window/window_view.h"
#include "screen/front_end_keyboard.h"
#include "screen/screen.h"

namespace platform::web {

class WebKeyboard : public screen::FrontEndKeyboard {
 public:
  // `beforeWait` runs each time the program is about to wait for the browser with nothing read.
  WebKeyboard(const screen::Screen& screen, WebCanvas& canvas, std::function<void()> beforeWait);

  // The input method works only where text is read: the page's text field takes the typing
  // there, its keys field (no input method) elsewhere; either sits at the given cell.
  void ExpectInput(InputKind kind, int row, int column) override;
  void WrapTextAt(int lastColumn) override;

 private:
  // The screen on the canvas, with the input method's preedit over it.
  void Show(const screen::Screen& screen) override { canvas_.Show(screen, preedit_); }
  void RingBell() override;
  // A key press, or the whole text the input method committed. When none is waiting it lets the
  // browser run until one comes or blinking text is due, and returns "" when none came.
  std::string NextKey() override;
  // The next queued input that is a key for the program; "" when the queue holds none.
  std::string QueuedKey();

  WebCanvas& canvas_;
  std::function<void()> beforeWait_;
  InputKind kind_ = InputKind::Text;
  int textRow_ = 1;
  int textColumn_ = 1;
  Preedit preedit_;            // the input method's text while it is being composed
  std::string committedKeys_;  // the rest of committed text read as keys, one key a read
};

}  // namespace platform::web
