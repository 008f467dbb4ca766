/*
 * Turns SDL events into the key bytes the system polls for. Each ReadKey first shows the screen
 * and rings the bells that are due, then waits briefly and passes events to Handle until one
 * yields a key. Key presses give control and special keys, while text comes from commit events.
 * The pending composition_ links the two: it is drawn with the screen and holds back key presses
 * until it is empty.
 */
#include "platform/sdl/sdl_keyboard.h"

#include <optional>

#include "platform/input_method_text.h"
#include "platform/key_codes.h"

namespace platform {

namespace {

// Long enough that a program polling for a key stays nearly idle, short enough that blinking
// text and the next key are not late.
constexpr int kIdleWaitMilliseconds = 15;

std::optional<Key> SpecialKey(SDL_Keycode code, bool shift) {
  // SDL numbers F1 to F10 consecutively, so F3 gives 2 + 1 = 3.
  if (code >= SDLK_F1 && code <= SDLK_F10) return FunctionKey(code - SDLK_F1 + 1, shift);
  switch (code) {
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_PAGEDOWN:
      return Key::RollUp;
    case SDLK_PAGEUP:
      return Key::RollDown;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

SdlKeyboard::SdlKeyboard(const screen::Screen& screen, SdlWindow& window, SdlBell& bell)
    : screen_(screen), window_(window), bell_(bell), bellsRung_(screen.BellCount()) {}

std::string SdlKeyboard::ReadKey() {
  window_.Show(screen_, composition_);
  // Counts up from the screen's bell count at construction, so bells rung before then stay silent.
  for (; bellsRung_ < screen_.BellCount(); ++bellsRung_) bell_.Ring();
  // Gives the empty read that must follow every key, leaving queued events for the read after it.
  if (keyDelivered_) {
    keyDelivered_ = false;
    return "";
  }
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, kIdleWaitMilliseconds) == 0) return "";
  // Events that yield no key are used up in one go; the first key ends the loop and later events
  // stay queued.
  do {
    std::string key = Handle(event);
    if (!key.empty()) {
      keyDelivered_ = true;
      return key;
    }
  } while (SDL_PollEvent(&event) != 0);
  return "";
}

std::string SdlKeyboard::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw InputClosed{};
    case SDL_WINDOWEVENT:
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      window_.Invalidate();
      return "";
    case SDL_KEYDOWN:
      return KeyPress(event.key.keysym);
    case SDL_TEXTINPUT:
      return Committed(event.text.text);
    case SDL_TEXTEDITING:
      // An empty editing text means the composition is over, and key presses count again.
      composition_ = event.edit.text;
      return "";
    case SDL_TEXTEDITING_EXT:
      composition_ = event.editExt.text != nullptr ? event.editExt.text : "";
      // SDL hands over ownership of this event's text, so it is freed here once copied.
      SDL_free(event.editExt.text);
      return "";
    default:
      return "";
  }
}

// Keys that are not text; printable text comes only from the input method's text events.
std::string SdlKeyboard::KeyPress(const SDL_Keysym& key) {
  // While the input method composes, its keys (Enter, Backspace, the arrows) belong to it.
  if (!composition_.empty()) return "";
  if (key.sym == SDLK_F11) {
    window_.ToggleFullScreen();
    return "";
  }
  const bool control = (key.mod & KMOD_CTRL) != 0;
  if (control && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    // Ctrl+C gives 'c', which becomes byte 3.
    return std::string(1, ControlKeyByte(static_cast<char>('a' + (key.sym - SDLK_a))));
  }
  const auto special = SpecialKey(key.sym, (key.mod & KMOD_SHIFT) != 0);
  // Built from a view with its length, as a special key's bytes begin with NUL.
  return special ? std::string(KeyBytes(*special)) : "";
}

std::string SdlKeyboard::Committed(const char* utf8) {
  // The commit ends the composition; left in place, it would keep blocking key presses.
  composition_.clear();
  const CommittedText text = ToCommittedText(utf8);
  for (int i = 0; i < text.dropped; ++i) bell_.Ring();
  return text.bytes;
}

}  // namespace platform
