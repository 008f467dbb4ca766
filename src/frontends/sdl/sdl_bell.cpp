/*
 * Sounds a short square-wave beep through SDL's audio queue. The device is opened by the first
 * Ring, and later rings reuse it.
 */
#include "frontends/sdl/sdl_bell.h"

#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr int kToneHertz = 2000;
constexpr int kBeepMilliseconds = 100;
constexpr std::int16_t kLoudness = 6000;
// Bells that ring while earlier beeps still sound add no more than this much waiting sound.
constexpr Uint32 kMostQueuedBeeps = 3;

}  // namespace

void SdlBell::Open() {
  // Set before anything can fail, so a host without sound is tried once and later rings stay
  // silent.
  opened_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = 22050;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) return;
  sampleRate_ = obtained.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SdlBell::~SdlBell() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (opened_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlBell::Ring() {
  if (!opened_) Open();
  if (device_ == 0) return;
  const int samples = sampleRate_ * kBeepMilliseconds / 1000;
  const Uint32 beepBytes = static_cast<Uint32>(samples * sizeof(std::int16_t));
  // At 22050 Hz a beep is 2205 samples or 4410 bytes, so nothing is added once 13230 bytes wait.
  if (SDL_GetQueuedAudioSize(device_) >= kMostQueuedBeeps * beepBytes) return;
  std::vector<std::int16_t> wave(samples);
  // Counted in whole samples: 22050 / 4000 gives 5, so the wave changes sign every 5 samples.
  const int halfPeriod = sampleRate_ / (2 * kToneHertz);
  for (int i = 0; i < samples; ++i) wave[i] = (i / halfPeriod) % 2 == 0 ? kLoudness : -kLoudness;
  SDL_QueueAudio(device_, wave.data(), beepBytes);
}

}  // namespace platform
