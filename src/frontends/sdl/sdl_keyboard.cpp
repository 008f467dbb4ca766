#include "frontends/sdl/sdl_keyboard.h"

#include <optional>

#include "frontends/window/composing_keys.h"
#include "platform/input_method_text.h"
#include "platform/key_codes.h"

namespace platform {

namespace {

std::optional<Key> SpecialKey(SDL_Keycode code, bool shift) {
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

// Printable keys of the keypad, with Num Lock on, as the characters they bear.
char32_t KeypadCharacter(SDL_Keycode code) {
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return U'1' + (code - SDLK_KP_1);
  switch (code) {
    case SDLK_KP_0:
      return U'0';
    case SDLK_KP_PERIOD:
      return U'.';
    case SDLK_KP_PLUS:
      return U'+';
    case SDLK_KP_MINUS:
      return U'-';
    case SDLK_KP_MULTIPLY:
      return U'*';
    case SDLK_KP_DIVIDE:
      return U'/';
    default:
      return 0;
  }
}

}  // namespace

SdlKeyboard::SdlKeyboard(const screen::Screen& screen, SdlWindow& window, SdlBell& bell)
    : FrontEndKeyboard(screen), window_(window), bell_(bell) {}

void SdlKeyboard::ExpectInput(InputKind kind, int row, int column) {
  if (kind != kind_) {
    kind_ = kind;
    // Stopping text input also drops the text events still waiting, and the preedit.
    if (kind == InputKind::Text) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
      preedit_ = {};
    }
  }
  window_.ExpectText(kind == InputKind::Text, row, column, screen::kColumns);
}

void SdlKeyboard::WrapTextAt(int lastColumn) {
  window_.ExpectText(kind_ == InputKind::Text, window_.TextRow(), window_.TextColumn(), lastColumn);
}

void SdlKeyboard::Show(const screen::Screen& screen) { window_.Show(screen, preedit_); }

std::string SdlKeyboard::NextKey() {
  // Asleep until an event comes, or until blinking text is due to change or other work is.
  SDL_Event event;
  int wait = window_.MillisecondsToNextChange();
  if (betweenReads_) {
    const int due = betweenReads_();
    if (due >= 0 && (wait < 0 || due < wait)) wait = due;
  }
  if ((wait < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, wait)) == 0) return "";
  do {
    std::string key = Handle(event);
    if (!key.empty()) return key;
  } while (SDL_PollEvent(&event) != 0);
  return "";
}

void SdlKeyboard::WindowChanged(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      window_.Invalidate();
      break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      window_.PlaceInputMethodAgain();
      break;
    default:
      break;  // the pointer coming and going changes nothing shown
  }
}

std::string SdlKeyboard::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (!mayClose_ || mayClose_()) throw InputClosed{};
      return "";
    case SDL_WINDOWEVENT:
      WindowChanged(event.window.event);
      return "";
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      window_.Invalidate();
      return "";
    case SDL_KEYDOWN:
      return KeyPress(event.key.keysym);
    case SDL_TEXTINPUT:
      return Committed(event.text.text);
    case SDL_TEXTEDITING:
      preedit_ = {event.edit.text, event.edit.start, event.edit.length};
      return "";
    case SDL_TEXTEDITING_EXT:
      preedit_ = {event.editExt.text != nullptr ? event.editExt.text : "", event.editExt.start,
                  event.editExt.length};
      SDL_free(event.editExt.text);
      return "";
    default:
      return "";
  }
}

// Where text is read, printable text comes only from the input method's text events; where keys
// are read, there are none and a printable key gives its own character.
std::string SdlKeyboard::KeyPress(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const auto special = SpecialKey(key.sym, shift);
  // While the input method composes, its keys (Enter, Backspace, the arrows) belong to it; a
  // function key it left over is told with the bell.
  if (!preedit_.utf8.empty()) {
    if (special && RingsWhileComposing(*special)) bell_.Ring();
    return "";
  }
  if (key.sym == SDLK_F11) {
    window_.ToggleFullScreen();
    return "";
  }
  const bool control = (key.mod & KMOD_CTRL) != 0;
  if (control && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return std::string(1, ControlKeyByte(static_cast<char>('a' + (key.sym - SDLK_a))));
  }
  if (special) return std::string(KeyBytes(*special));
  if (kind_ == InputKind::Text || (key.mod & (KMOD_ALT | KMOD_GUI)) != 0) return "";
  const char32_t keypad = (key.mod & KMOD_NUM) != 0 ? KeypadCharacter(key.sym) : 0;
  const char character =
      keypad != 0 ? KeyCharacter(keypad, false, false)
                  : KeyCharacter(static_cast<char32_t>(key.sym), shift, (key.mod & KMOD_CAPS) != 0);
  return character != 0 ? std::string(1, character) : "";
}

std::string SdlKeyboard::Committed(const char* utf8) {
  preedit_ = {};
  const CommittedText text = ToCommittedText(utf8);
  for (int i = 0; i < text.dropped; ++i) bell_.Ring();
  return text.bytes;
}

}  // namespace platform
