/*
 * Keeps the sources and their sounding voices, and turns the voices into output samples. Play and
 * PlayOneShot append voices that refer to their source by id; Mix and Advance look up that
 * source's settings, move each voice's position through its clip and erase it once it ends. Public
 * methods take the mutex themselves, while Move, AddVoice and Record expect the caller to hold it,
 * because the mutex is not recursive.
 */
#include "engine/audio/MixerCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

int MixerCore::AddSource() {
  std::lock_guard lock(mutex_);
  // Ids start at 1 and are not reused, which leaves 0 for an empty handle.
  const int id = nextId_++;
  sources_[id] = Settings{};
  return id;
}

void MixerCore::RemoveSource(int id) {
  std::lock_guard lock(mutex_);
  sources_.erase(id);
  std::erase_if(voices_, [id](const Voice& voice) { return voice.source == id; });
}

void MixerCore::Configure(int id, const Settings& settings) {
  std::lock_guard lock(mutex_);
  // Looks the id up instead of using operator[], so a removed source is not created again.
  if (const auto found = sources_.find(id); found != sources_.end()) found->second = settings;
}

void MixerCore::Play(int id, std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(mutex_);
  const auto source = sources_.find(id);
  if (source == sources_.end() || !clip) return;
  // Recorded before the clip is moved into the voice, since the name is read from it. A clip with
  // no frames is still recorded, although AddVoice then drops it.
  Record({id, clip->name(), source->second.volume, source->second.pitch, false,
          PlayRecord::Kind::Play});
  // Keeps at most one main voice per source. Erasing first also frees a slot, so a restart at the
  // voice limit need not steal another voice.
  std::erase_if(voices_, [id](const Voice& voice) { return voice.source == id && voice.main; });
  AddVoice({id, std::move(clip), 0.0, 1.0f, true});
}

void MixerCore::PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  std::lock_guard lock(mutex_);
  const auto source = sources_.find(id);
  if (source == sources_.end() || !clip) return;
  Record({id, clip->name(), source->second.volume * volumeScale, source->second.pitch, true,
          PlayRecord::Kind::OneShot});
  AddVoice({id, std::move(clip), 0.0, volumeScale, false});
}

void MixerCore::Stop(int id, const std::string& clipName) {
  std::lock_guard lock(mutex_);
  const auto source = sources_.find(id);
  if (source == sources_.end()) return;
  Record(
      {id, clipName, source->second.volume, source->second.pitch, false, PlayRecord::Kind::Stop});
  std::erase_if(voices_, [id](const Voice& voice) { return voice.source == id; });
}

void MixerCore::StopMain(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& voice) { return voice.source == id && voice.main; });
}

bool MixerCore::IsPlaying(int id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(),
                     [id](const Voice& voice) { return voice.source == id; });
}

double MixerCore::MainTime(int id) const {
  std::lock_guard lock(mutex_);
  for (const Voice& voice : voices_) {
    // Seconds of clip, not of elapsed output: frame 22050 of a 44100 Hz clip gives 0.5 at whatever
    // pitch.
    if (voice.source == id && voice.main) return voice.position / voice.clip->sampleRate();
  }
  return 0.0;
}

void MixerCore::Mix(float* out, int frames, int channels) {
  if (!out || frames <= 0 || channels <= 0) return;
  // Widened before multiplying, so the product cannot overflow int.
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  std::fill(out, out + count, 0.0f);

  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](Voice& voice) {
    const auto source = sources_.find(voice.source);
    if (source == sources_.end()) return true;
    const Settings& settings = source->second;
    const bool loop = voice.main && settings.loop;
    const float gain = settings.volume * voice.volumeScale;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output steps by 0.5,
    // and at pitch 2 by 1.
    const double step = settings.pitch * voice.clip->sampleRate() / outputRate_;
    const std::vector<float>& samples = voice.clip->samples();
    const std::size_t size = samples.size();
    for (int frame = 0; frame < frames; ++frame) {
      // A step may land past the end. With 100 frames, position 100.5 wraps to 0.5 when looping;
      // otherwise the voice is erased and the rest of its output stays silent.
      if (voice.position >= static_cast<double>(size) && !Move(voice, 0.0, loop)) return true;
      const auto index = static_cast<std::size_t>(voice.position);
      const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
      // A looping voice blends its last frame into its first; a one-time voice fades
      // into silence over its last frame.
      const float next = index + 1 < size ? samples[index + 1] : (loop ? samples[0] : 0.0f);
      // Position 3.25 gives three quarters of sample 3 plus one quarter of sample 4, then the
      // gain.
      const float sample = (samples[index] + (next - samples[index]) * fraction) * gain;
      float* frameOut = out + static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels);
      for (int channel = 0; channel < channels; ++channel) frameOut[channel] += sample;
      voice.position += step;
    }
    // Settles a voice that reached its end on the last frame now, so IsPlaying, MainTime and
    // voiceCount don't see it past the end.
    return !Move(voice, 0.0, loop);
  });
  // Clamps only after summing, so voices can cancel: 0.8 and -0.7 give 0.1, while 0.8 and 0.7 give
  // 1.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void MixerCore::Advance(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0) return;
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](Voice& voice) {
    const auto source = sources_.find(voice.source);
    if (source == sources_.end()) return true;
    const Settings& settings = source->second;
    // Clip frames covered, independent of the output rate: 0.5 s at pitch 2 of a 44100 Hz clip is
    // 44100.
    const double frames = seconds * settings.pitch * voice.clip->sampleRate();
    return !Move(voice, frames, voice.main && settings.loop);
  });
}

bool MixerCore::Move(Voice& voice, double frames, bool loop) {
  const auto size = static_cast<double>(voice.clip->frameCount());
  if (size <= 0.0) return false;
  voice.position += frames;
  if (voice.position < size) return true;
  if (!loop) return false;
  // Drops whole passes, so one long step may cross several loops: 2500 in a 1000-frame clip
  // becomes 500.
  voice.position = std::fmod(voice.position, size);
  return true;
}

void MixerCore::SetOutputRate(int hz) {
  std::lock_guard lock(mutex_);
  // Mix divides by this rate, so zero and negative values are ignored.
  if (hz > 0) outputRate_ = hz;
}

int MixerCore::outputRate() const {
  std::lock_guard lock(mutex_);
  return outputRate_;
}

std::vector<PlayRecord> MixerCore::history() const {
  std::lock_guard lock(mutex_);
  return {history_.begin(), history_.end()};
}

void MixerCore::ClearHistory() {
  std::lock_guard lock(mutex_);
  history_.clear();
}

std::size_t MixerCore::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void MixerCore::AddVoice(Voice voice) {
  if (voice.clip->frameCount() == 0) return;
  if (voices_.size() >= kMaxVoices) {
    // Steal the oldest one-shot first: a source's main voice is what scripts query.
    auto victim =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.main; });
    // When all voices are main ones, the oldest of them goes.
    voices_.erase(victim != voices_.end() ? victim : voices_.begin());
  }
  voices_.push_back(std::move(voice));
}

void MixerCore::Record(PlayRecord record) {
  if (history_.size() >= kHistoryLimit) history_.pop_front();
  history_.push_back(std::move(record));
}

}  // namespace engine
