#pragma once

namespace engine {

/// Where a Mixer's sound goes: a real device pulling on its own thread, or nothing at
/// all. The frame loop calls Pump once a frame either way, so a run without sound
/// still moves voices on and scripts see sounds end.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Called once a frame with the frame's real (unscaled) duration in seconds.
  virtual void Pump(double seconds) = 0;
  /// Whether samples are pulled by a device (true) or time is pumped by hand (false).
  virtual bool isOpen() const = 0;
};

}  // namespace engine
