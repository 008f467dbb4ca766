/*
 * Answers from the X server's list of extensions, and gives true wherever there is no X11 window
 * to ask about.
 */
#include "frontends/sdl/x11_direct_rendering.h"

#include <SDL_syswm.h>

#include <initializer_list>

namespace platform {

bool GpuMayDrawWindow(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it has to be set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  int opcode = 0;
  int event = 0;
  int error = 0;
  for (const char* extension : {"DRI3", "DRI2"}) {
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
#else
  (void)window;
  return true;
#endif
}

}  // namespace platform
