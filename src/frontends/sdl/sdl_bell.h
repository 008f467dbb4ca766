// The bell as a short beep on the host's audio device; silent where there is none. The device is
// opened when the bell first rings, so a run without a bell never touches the audio system.
#pragma once

#include <SDL.h>

namespace platform {

class SdlBell {
 public:
  SdlBell() = default;
  ~SdlBell();
  SdlBell(const SdlBell&) = delete;
  SdlBell& operator=(const SdlBell&) = delete;

  void Ring();

 private:
  void Open();

  bool opened_ = false;
  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
};

}  // namespace platform
