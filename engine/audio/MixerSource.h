#pragma once

#include <memory>

namespace engine {

class AudioClip;
class MixerCore;

/// A caller-owned handle to one source of a Mixer: a clip, a volume, a pitch and a
/// loop flag, plus the voices sounding on it (its main voice and any one-shots).
/// Volume, pitch and loop reach voices already sounding. Destroying the handle stops
/// its voices; a default-made handle, or one whose mixer is gone, does nothing.
class MixerSource {
 public:
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 4.0f;

  MixerSource() = default;
  ~MixerSource();
  MixerSource(MixerSource&& other) noexcept;
  MixerSource& operator=(MixerSource&& other) noexcept;
  MixerSource(const MixerSource&) = delete;
  MixerSource& operator=(const MixerSource&) = delete;

  /// The source's id in the play history; 0 for an empty handle.
  int id() const { return id_; }

  /// Loudness in [0, 1] (clamped), applied live to every voice of the source.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  /// Playback speed factor, clamped to [kMinPitch, kMaxPitch], applied live to every
  /// voice of the source. Non-finite values are ignored.
  void SetPitch(float pitch);
  float pitch() const { return pitch_; }
  /// Whether the main voice starts over at its end; applied live, one-shots never loop.
  void SetLoop(bool loop);
  bool loop() const { return loop_; }
  /// The clip Play starts. Replacing it silences the main voice that plays the old one.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  /// Restarts the main voice from the beginning of the clip; without a clip, nothing.
  void Play();
  /// Silences the main voice and every one-shot of the source.
  void Stop();
  /// Starts an extra voice of `clip` at volume × volumeScale (volumeScale clamped to
  /// >= 0) that overlaps the main voice and other one-shots.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  /// Whether the main voice or any one-shot is sounding.
  bool isPlaying() const;
  /// Position of the main voice in the clip, in seconds; 0 when it is not sounding.
  double time() const;

 private:
  friend class Mixer;
  MixerSource(std::weak_ptr<MixerCore> core, int id);
  void Release();
  void Push() const;

  std::weak_ptr<MixerCore> core_;
  int id_ = 0;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  std::shared_ptr<const AudioClip> clip_;
};

}  // namespace engine
