#pragma once

#include <memory>

#include "engine/audio/MixerSource.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
template <class C>
class Schema;

/// A sound emitter on a scene object: a clip, a volume, a pitch and a loop flag on
/// one source of the world's mixer. Volume, pitch and loop apply live to everything
/// sounding on it, its main clip and its one-shots alike. A disabled source (or one
/// on an inactive object) is silent: disabling stops it, and Play asks are refused
/// with a warning; destroying it stops its voices. Without an AudioSystem in the
/// world it keeps its settings but makes no sound.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& s);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The clip Play starts; replacing it silences the main voice playing the old one.
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip);
  /// Loudness in [0, 1] (clamped; NaN ignored), default 1.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  /// Playback speed factor in [MixerSource::kMinPitch, kMaxPitch] (clamped; non-finite
  /// values ignored), default 1.
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  /// Whether the main clip starts over at its end (one-shots never loop), default off.
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  /// Whether the clip starts each time the source is enabled, default on.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  /// Starts the clip from its beginning (restarting it if it plays).
  void Play();
  /// Silences the main clip and every one-shot.
  void Stop();
  /// Plays `clip` once at volume × `volumeScale`, overlapping whatever sounds already.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  /// Whether the main clip or any one-shot is sounding.
  bool isPlaying() const;
  /// Position of the main clip in seconds; 0 when it is not sounding.
  double time() const;
  /// This source's id in the mixer's play history; 0 before the source is awake or
  /// when the world has no audio.
  int sourceId() const { return source_.id(); }

 private:
  /// The mixer source, made on first use; an inert one without an AudioSystem.
  MixerSource& Source();
  bool CanPlay(const char* what);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  MixerSource source_;
  bool sourceMade_ = false;
};

}  // namespace engine
