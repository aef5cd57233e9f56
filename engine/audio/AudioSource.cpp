/*
 * Keeps a component's sound settings in plain fields and mirrors them onto a mixer source that
 * Source() makes on first use. Setters for volume and pitch push a value down and read back what
 * was accepted, so the fields hold what is in effect. Starting a sound needs an active, enabled
 * component, while stopping one does not.
 */
#include "engine/audio/AudioSource.h"

#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& s) {
  s.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnAwake", &AudioSource::playOnAwake_);
}

MixerSource& AudioSource::Source() {
  // The flag is set before the lookup and whatever its outcome, so a world without audio gets one
  // warning, and a system added afterwards is not picked up.
  if (sourceMade_) return source_;
  sourceMade_ = true;
  if (AudioSystem* audio = world().Find<AudioSystem>()) {
    source_ = audio->mixer().CreateSource();
  } else {
    world().log().Warning("AudioSource on '" + gameObject().name() +
                          "': the world has no audio system, so it stays silent");
  }
  // Values read from a scene file have not been through the setters' checks yet.
  source_.SetVolume(volume_);
  source_.SetPitch(pitch_);
  source_.SetLoop(loop_);
  source_.SetClip(clip_);
  // A scene file's volume of 3 is clamped by the mixer source, so volume() reports 1 from here on.
  volume_ = source_.volume();
  pitch_ = source_.pitch();
  return source_;
}

void AudioSource::Awake() { Source(); }

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

// Uses source_ directly, so disabling a component whose source was not made yet does not make one.
void AudioSource::OnDisable() {
  if (source_.isPlaying()) source_.Stop();
}

void AudioSource::OnDestroy() {
  // Releasing the mixer source silences every voice on it.
  source_ = MixerSource();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  Source().SetClip(clip_);
}

void AudioSource::SetVolume(float volume) {
  MixerSource& source = Source();
  source.SetVolume(volume);
  volume_ = source.volume();
}

void AudioSource::SetPitch(float pitch) {
  MixerSource& source = Source();
  source.SetPitch(pitch);
  pitch_ = source.pitch();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Source().SetLoop(loop);
}

bool AudioSource::CanPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  world().log().Warning(std::string("AudioSource on '") + gameObject().name() + "': cannot " + what +
                        " on a disabled audio source");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  Source().Play();
}

void AudioSource::Stop() { Source().Stop(); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  // Tested before CanPlay, so a missing clip is reported as such even on a disabled source.
  if (!clip) {
    world().log().Warning("AudioSource on '" + gameObject().name() + "': PlayOneShot was given no clip");
    return;
  }
  if (!CanPlay("play a one-shot")) return;
  Source().PlayOneShot(std::move(clip), volumeScale);
}

bool AudioSource::isPlaying() const { return source_.isPlaying(); }

double AudioSource::time() const { return source_.time(); }

ENGINE_COMPONENT(AudioSource);

}  // namespace engine
