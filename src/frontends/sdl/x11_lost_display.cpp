#include "frontends/sdl/x11_lost_display.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib hands its handler nothing but the display, so what the handler runs has to live here.
std::function<int()>& KeepTheText() {
  static std::function<int()> keep;
  return keep;
}

int KeepAndEnd(Display*) {
  const int status = KeepTheText() ? KeepTheText()() : 1;
  // Not exit(): what runs at exit may reach for the display again, and the handler must not
  // return.
  std::_Exit(status);
}

}  // namespace

void WhenDisplayLost(std::function<int()> keep) {
  KeepTheText() = std::move(keep);
  XSetIOErrorHandler(KeepAndEnd);
}

#else

void WhenDisplayLost(std::function<int()>) {}

#endif

}  // namespace platform
