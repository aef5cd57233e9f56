#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Log;
class Mixer;

/// The sound card, through SDL: opens the default output, or the fallback driver when
/// that fails (a machine without a sound card), or runs device-less when both fail.
/// An open device pulls from the mixer on SDL's audio thread. Holds the mixer by
/// reference; the mixer must outlive the device. SDL's audio driver is process-wide,
/// so keep one AudioDevice open at a time.
class AudioDevice : public AudioOutput {
 public:
  struct Settings {
    /// Requested output rate in Hz; the driver may give another, which the mixer follows.
    int sampleRate = 44100;
    int channels = 2;
    /// Frames per callback.
    int bufferFrames = 1024;
    /// The driver tried when the default one cannot open a device.
    std::string fallbackDriver = "dummy";
  };

  /// Opens with the default Settings; `log` (may be null, must outlive the
  /// constructor) hears about a fallback or a failure.
  AudioDevice(Mixer& mixer, Log* log);
  AudioDevice(Mixer& mixer, Log* log, Settings settings);
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Device-less, advances the mixer by `seconds`; open, the device keeps time itself.
  void Pump(double seconds) override;
  bool isOpen() const override { return device_ != 0; }

  /// The SDL driver in use ("alsa", "dummy", ...), or "" when device-less.
  const std::string& driver() const { return driver_; }
  /// The rate and channel count the device was opened with; 0 when device-less.
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  /// Frames the device has pulled from the mixer so far.
  std::uint64_t framesPulled() const { return framesPulled_.load(); }
  /// Why the default driver (and the fallback, if it failed too) did not open; "" when
  /// the default opened.
  const std::string& error() const { return error_; }

 private:
  enum class Init { None, Subsystem, Driver };

  bool OpenDefault(std::string& problem);
  bool OpenDriver(const std::string& name, std::string& problem);
  bool OpenDevice(std::string& problem);
  void Shutdown();
  static void Pull(void* self, std::uint8_t* stream, int bytes);

  Mixer& mixer_;
  Settings settings_;
  Init init_ = Init::None;
  std::uint32_t device_ = 0;
  std::string driver_;
  int sampleRate_ = 0;
  int channels_ = 0;
  std::atomic<std::uint64_t> framesPulled_{0};
  std::string error_;
};

}  // namespace engine
