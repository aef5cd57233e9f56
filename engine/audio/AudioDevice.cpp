/*
 * Connects the mixer to an SDL audio device, or lets the caller drive it when none opens. The
 * constructor tries the default driver, then the fallback driver, and otherwise carries on without
 * sound. With a device open, SDL calls Pull whenever it needs samples; without one, Pump moves the
 * mixer on by the time it is given. Shutdown undoes whatever was started, both between the two
 * attempts and at destruction.
 */
#include "engine/audio/AudioDevice.h"

#include <utility>

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

AudioDevice::AudioDevice(Mixer& mixer, Log* log) : AudioDevice(mixer, log, Settings{}) {}

AudioDevice::AudioDevice(Mixer& mixer, Log* log, Settings settings)
    : mixer_(mixer), settings_(std::move(settings)) {
  std::string problem;
  if (OpenDefault(problem)) return;
  // Stays set even if the fallback then opens, so the reason for not using the default driver is
  // kept.
  error_ = "default audio driver: " + problem;

  if (OpenDriver(settings_.fallbackDriver, problem)) {
    if (log) log->Info("audio: " + error_ + "; using the " + driver_ + " driver");
    return;
  }
  error_ += "; " + settings_.fallbackDriver + " audio driver: " + problem;
  if (log) log->Warning("audio: " + error_ + "; running without sound");
}

AudioDevice::~AudioDevice() { Shutdown(); }

void AudioDevice::Pump(double seconds) {
  // An open device already advances the mixer through Pull, so advancing it here as well would
  // count the time twice.
  if (!isOpen()) mixer_.Advance(seconds);
}

bool AudioDevice::OpenDefault(std::string& problem) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
    return false;
  }
  // Remembers how audio was started, because Shutdown must pair SDL_InitSubSystem with
  // SDL_QuitSubSystem and SDL_AudioInit with SDL_AudioQuit.
  init_ = Init::Subsystem;
  if (OpenDevice(problem)) return true;
  // Releases the default driver before the fallback is tried; the message in problem is already a
  // copy and survives.
  Shutdown();
  return false;
}

bool AudioDevice::OpenDriver(const std::string& name, std::string& problem) {
  // SDL_AudioInit picks one named driver, as SDL_AUDIODRIVER would, without touching
  // the process environment.
  if (SDL_AudioInit(name.c_str()) != 0) {
    problem = SDL_GetError();
    return false;
  }
  init_ = Init::Driver;
  if (OpenDevice(problem)) return true;
  Shutdown();
  return false;
}

bool AudioDevice::OpenDevice(std::string& problem) {
  SDL_AudioSpec wanted{};
  wanted.freq = settings_.sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(settings_.channels);
  wanted.samples = static_cast<Uint16>(settings_.bufferFrames);
  wanted.callback = &AudioDevice::Pull;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The format stays float (SDL converts if the hardware wants another); rate and
  // channel count follow the hardware, and the mixer follows them.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) {
    problem = SDL_GetError();
    return false;
  }
  sampleRate_ = obtained.freq;
  channels_ = obtained.channels;
  // SDL opens a device paused, so the rate and channel count are in place before the unpause below
  // lets Pull run.
  mixer_.SetOutputRate(sampleRate_);
  const char* current = SDL_GetCurrentAudioDriver();
  // SDL returns null when no driver is current, and a std::string must not be built from null.
  driver_ = current ? current : "";
  device_ = device;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// Can be called repeatedly, since device_ and init_ are reset. The device is closed before the
// audio system quits; once SDL_CloseAudioDevice returns, the callback no longer runs.
void AudioDevice::Shutdown() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (init_ == Init::Subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (init_ == Init::Driver) SDL_AudioQuit();
  init_ = Init::None;
  driver_.clear();
  sampleRate_ = 0;
  channels_ = 0;
}

void AudioDevice::Pull(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  const int channels = device.channels_ > 0 ? device.channels_ : 1;
  // A frame is one float per channel: 4096 bytes in stereo make 4096 / (4 * 2) = 512 frames. The
  // fallback to one channel above avoids a division by zero.
  const int frames = bytes / static_cast<int>(sizeof(float) * static_cast<std::size_t>(channels));
  device.mixer_.Mix(reinterpret_cast<float*>(stream), frames, channels);
  device.framesPulled_ += static_cast<std::uint64_t>(frames);
}

}  // namespace engine
