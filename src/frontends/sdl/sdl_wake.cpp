#include "frontends/sdl/sdl_wake.h"

#include <SDL.h>
#include <poll.h>

#include <thread>

namespace platform {

void WakeWindowWhenReadable(int descriptor) {
  if (descriptor < 0) return;
  // SDL's wait retries its poll when a signal interrupts it; an event pushed from another
  // thread is what ends it.
  std::thread([descriptor] {
    pollfd readable{descriptor, POLLIN, 0};
    while (poll(&readable, 1, -1) < 0) {
    }
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
  }).detach();
}

}  // namespace platform
