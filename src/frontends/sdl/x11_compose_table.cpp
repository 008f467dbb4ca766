#include "frontends/sdl/x11_compose_table.h"

#if defined(__unix__) && !defined(__APPLE__)

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kComposeFile = "XCOMPOSEFILE";

bool StartsComposing(KeySym keysym) {
  return keysym == XK_Multi_key ||
         (keysym >= XK_dead_grave && keysym <= XK_dead_longsolidusoverlay);
}

bool UserNamedComposeTable() {
  if (std::getenv(kComposeFile) != nullptr) return true;
  const char* home = std::getenv("HOME");
  std::error_code error;
  return home != nullptr &&
         std::filesystem::exists(std::filesystem::path(home) / ".XCompose", error);
}

// One short connection of its own: SDL opens its input method while it connects, before the
// program could look through SDL's.
bool KeyboardCanCompose() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return true;  // SDL will not use X either
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display, &first, &last);
  int perKeycode = 0;
  KeySym* keysyms =
      XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKeycode);
  bool composes = keysyms == nullptr;
  for (int i = 0; keysyms != nullptr && i < (last - first + 1) * perKeycode; ++i) {
    composes = composes || StartsComposing(keysyms[i]);
  }
  if (keysyms != nullptr) XFree(keysyms);
  XCloseDisplay(display);
  return composes;
}

}  // namespace

UnusedComposeTableSkipped::UnusedComposeTableSkipped() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && std::string_view(driver) != "x11") return;
  if (std::getenv("DISPLAY") == nullptr || UserNamedComposeTable() || KeyboardCanCompose()) return;
  skipped_ = setenv(kComposeFile, "/dev/null", 0) == 0;
}

UnusedComposeTableSkipped::~UnusedComposeTableSkipped() {
  if (skipped_) unsetenv(kComposeFile);
}

}  // namespace platform

#else

namespace platform {

// Elsewhere no input method reads a Compose table.
UnusedComposeTableSkipped::UnusedComposeTableSkipped() = default;
UnusedComposeTableSkipped::~UnusedComposeTableSkipped() = default;

}  // namespace platform

#endif
