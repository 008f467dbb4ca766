// The bell as a short beep on the host's audio device; silent where there is none.
#pragma once

#include <SDL.h>

namespace platform {

class SdlBell {
 public:
  SdlBell();
  ~SdlBell();
  SdlBell(const SdlBell&) = delete;
  SdlBell& operator=(const SdlBell&) = delete;

  void Ring();

 private:
  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
};

}  // namespace platform
