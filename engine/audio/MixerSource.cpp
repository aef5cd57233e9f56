/*
 * Keeps a source's settings and clip in the handle and passes changes and commands to the core
 * under its id. Each call locks the weak pointer, which keeps the core alive for that call and
 * does nothing once the mixer is gone. The core learns of the clip only when Play sends it.
 */
#include "engine/audio/MixerSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerCore.h"

namespace engine {

MixerSource::MixerSource(std::weak_ptr<MixerCore> core, int id) : core_(std::move(core)), id_(id) {}

MixerSource::~MixerSource() { Release(); }

MixerSource::MixerSource(MixerSource&& other) noexcept
    : core_(std::move(other.core_)),
      id_(std::exchange(other.id_, 0)),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      clip_(std::move(other.clip_)) {
  other.core_.reset();
}

MixerSource& MixerSource::operator=(MixerSource&& other) noexcept {
  if (this != &other) {
    // Removes the source held so far, with its voices, before its id is overwritten; afterwards
    // nothing could reach it.
    Release();
    core_ = std::move(other.core_);
    other.core_.reset();
    id_ = std::exchange(other.id_, 0);
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    loop_ = other.loop_;
    clip_ = std::move(other.clip_);
  }
  return *this;
}

void MixerSource::Release() {
  if (const auto core = core_.lock()) core->RemoveSource(id_);
  core_.reset();
  id_ = 0;
}

void MixerSource::Push() const {
  // Sends all three settings together, as Configure replaces the whole set.
  if (const auto core = core_.lock()) core->Configure(id_, {volume_, pitch_, loop_});
}

void MixerSource::SetVolume(float volume) {
  // NaN would pass through the clamp; infinities are clamped to 0 or 1.
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Push();
}

void MixerSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  Push();
}

void MixerSource::SetLoop(bool loop) {
  loop_ = loop;
  Push();
}

void MixerSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again leaves its main voice playing.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  if (const auto core = core_.lock()) core->StopMain(id_);
}

void MixerSource::Play() {
  if (const auto core = core_.lock()) core->Play(id_, clip_);
}

void MixerSource::Stop() {
  // The core doesn't store a source's clip, so its name is passed for the history.
  if (const auto core = core_.lock()) core->Stop(id_, clip_ ? clip_->name() : std::string());
}

void MixerSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  // There is no upper limit, so a scale above 1 can make a one-shot louder than its source.
  if (!std::isfinite(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
  if (const auto core = core_.lock()) core->PlayOneShot(id_, std::move(clip), volumeScale);
}

bool MixerSource::isPlaying() const {
  const auto core = core_.lock();
  return core && core->IsPlaying(id_);
}

double MixerSource::time() const {
  const auto core = core_.lock();
  return core ? core->MainTime(id_) : 0.0;
}

}  // namespace engine
