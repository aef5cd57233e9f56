#pragma once

#include "engine/audio/AudioOutput.h"

namespace engine {

class Mixer;

/// The output of tests and headless runs: no sound and no SDL, the mixer's voices just
/// move on by the time pumped. Holds the mixer by reference; the mixer must outlive it.
class NullAudioDevice : public AudioOutput {
 public:
  explicit NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}

  /// Advances the mixer's voices by `seconds`.
  void Pump(double seconds) override;
  bool isOpen() const override { return false; }

 private:
  Mixer& mixer_;
};

}  // namespace engine
