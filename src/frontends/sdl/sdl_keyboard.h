// The keyboard of the window: key presses and the input method's text from SDL events.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "frontends/sdl/sdl_bell.h"
#include "frontends/sdl/sdl_window.h"
#include "frontends/window/window_view.h"
#include "screen/front_end_keyboard.h"
#include "screen/screen.h"

namespace platform {

class SdlKeyboard : public screen::FrontEndKeyboard {
 public:
  SdlKeyboard(const screen::Screen& screen, SdlWindow& window, SdlBell& bell);

  // Text turns the input method on, with its candidate window at the cell; Keys turns it off, so
  // that a printable key means the key itself.
  void ExpectInput(InputKind kind, int row, int column) override;
  void WrapTextAt(int lastColumn) override;
  // Asked when the window is to close: true lets it close (the read throws InputClosed), false
  // keeps the program going. Without it the window always closes.
  void WhenClosing(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
  // Called at every read before it sleeps, for work due while the child does nothing (a copy
  // of the text to keep): it answers the milliseconds the read may sleep at most, -1 for no
  // limit.
  void BetweenReads(std::function<int()> due) { betweenReads_ = std::move(due); }

 private:
  // The screen in the window, with the input method's preedit over it.
  void Show(const screen::Screen& screen) override;
  void RingBell() override { bell_.Ring(); }
  // A key press, or the whole text the input method committed. When none is waiting it sleeps
  // until an event comes, blinking text is due to change or BetweenReads's work is due, and
  // returns "" when that event brought no key. Throws InputClosed when the window is closed
  // and may close.
  std::string NextKey() override;
  // The bytes one event gives the program; "" for an event that is no key.
  std::string Handle(const SDL_Event& event);
  std::string KeyPress(const SDL_Keysym& key);
  void WindowChanged(Uint8 change);
  std::string Committed(const char* utf8);

  SdlWindow& window_;
  SdlBell& bell_;
  InputKind kind_ = InputKind::Keys;
  std::function<bool()> mayClose_;
  std::function<int()> betweenReads_;
  Preedit preedit_;
};

}  // namespace platform
