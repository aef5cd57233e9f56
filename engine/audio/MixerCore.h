#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayRecord.h"

namespace engine {

/// The state a Mixer shares with the audio thread and with its MixerSource handles:
/// sources, sounding voices and the play history, all behind one mutex. Engine-internal;
/// game code goes through Mixer and MixerSource.
class MixerCore {
 public:
  /// A source's live parameters; every voice on the source reads them each time it is
  /// mixed, so a change reaches sounds already playing.
  struct Settings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
  };

  static constexpr std::size_t kHistoryLimit = 1000;
  static constexpr std::size_t kMaxVoices = 64;

  int AddSource();
  /// Forgets the source and silences every voice on it.
  void RemoveSource(int id);
  void Configure(int id, const Settings& settings);

  void Play(int id, std::shared_ptr<const AudioClip> clip);
  void PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void Stop(int id, const std::string& clipName);
  /// Ends the main voice without a history entry (the source's clip was replaced).
  void StopMain(int id);
  bool IsPlaying(int id) const;
  double MainTime(int id) const;

  void Mix(float* out, int frames, int channels);
  void Advance(double seconds);
  void SetOutputRate(int hz);
  int outputRate() const;
  std::vector<PlayRecord> history() const;
  void ClearHistory();
  std::size_t voiceCount() const;

 private:
  struct Voice {
    int source = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in clip frames
    float volumeScale = 1.0f;
    bool main = false;
  };

  void AddVoice(Voice voice);
  void Record(PlayRecord record);
  /// Moves a voice by `frames` clip frames; false once a non-looping voice has ended.
  static bool Move(Voice& voice, double frames, bool loop);

  mutable std::mutex mutex_;
  int nextId_ = 1;
  int outputRate_ = AudioClip::kSampleRate;
  std::unordered_map<int, Settings> sources_;
  std::vector<Voice> voices_;  // in starting order, oldest first
  std::deque<PlayRecord> history_;
};

}  // namespace engine
