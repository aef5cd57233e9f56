#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/MixerSource.h"
#include "engine/audio/PlayRecord.h"

namespace engine {

class MixerCore;

/// Sums the voices of every source into the output. The game thread drives sources
/// through their MixerSource handles while the audio thread calls Mix; the mixer guards
/// the state they share. Owned by whoever owns the audio (the app or a test); it must
/// outlive any AudioDevice pulling from it. Handles that outlive it turn inert.
class Mixer {
 public:
  /// How many history entries are kept; older ones are dropped first.
  static constexpr std::size_t kHistoryLimit = 1000;
  /// At most this many voices sound at once; a new one steals the oldest one-shot.
  static constexpr std::size_t kMaxVoices = 64;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// A new source at volume 1, pitch 1, not looping, without a clip. The caller owns
  /// the handle; destroying it stops the source's voices.
  MixerSource CreateSource();

  /// Writes `frames` interleaved frames of `channels` channels to `out` (replacing its
  /// contents): every voice summed, resampled by linear interpolation at its source's
  /// pitch, then clipped to [-1, 1]. Voices move on by what was rendered. Safe to call
  /// from the audio thread.
  void Mix(float* out, int frames, int channels);

  /// Moves every voice on by `seconds` of output without rendering, for a mixer with
  /// no device (tests, headless runs).
  void Advance(double seconds);

  /// The rate Mix renders at, in frames per second (default 44100); the device sets it.
  void SetOutputRate(int hz);
  int outputRate() const;

  /// Every Play, PlayOneShot and Stop so far (the last kHistoryLimit), oldest first.
  std::vector<PlayRecord> history() const;
  void ClearHistory();

  /// How many voices are sounding now.
  std::size_t voiceCount() const;

 private:
  std::shared_ptr<MixerCore> core_;
};

}  // namespace engine
