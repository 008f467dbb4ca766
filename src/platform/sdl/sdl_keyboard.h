// The keyboard of the window: key presses and the input method's text from SDL events.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/keyboard.h"
#include "platform/sdl/sdl_bell.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window/window_view.h"
#include "screen/screen.h"

namespace platform {

class SdlKeyboard : public Keyboard {
 public:
  SdlKeyboard(const screen::Screen& screen, SdlWindow& window, SdlBell& bell);

  // Shows the screen as it is now, rings the bells it sounded since the last read, then gives
  // one key: a key press, or the whole text the input method committed. When none is waiting it
  // waits a few milliseconds for one before it returns "". A read after a key returns "".
  // Throws InputClosed when the window is closed.
  std::string ReadKey() override;
  // Text turns the input method on, with its candidate window at the cell; Keys turns it off, so
  // that a printable key means the key itself.
  void ExpectInput(InputKind kind, int row, int column) override;
  void WrapTextAt(int lastColumn) override;

 private:
  // The bytes one event gives the program; "" for an event that is no key.
  std::string Handle(const SDL_Event& event);
  std::string KeyPress(const SDL_Keysym& key);
  std::string Committed(const char* utf8);

  const screen::Screen& screen_;
  SdlWindow& window_;
  SdlBell& bell_;
  int bellsRung_ = 0;
  bool keyDelivered_ = false;
  InputKind kind_ = InputKind::Keys;
  Preedit preedit_;
};

}  // namespace platform
