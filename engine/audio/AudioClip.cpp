/*
 * Holds the clip's construction and length, and resolves a clip name in scene data to the shared
 * clip that the world's AudioSystem knows.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

// The fallback rate keeps sampleRate_ above zero, which length() relies on when it divides.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      samples_(std::move(samples)) {}

// For example, 22050 samples at 44100 a second give 0.5; an empty clip gives 0.
double AudioClip::length() const {
  return static_cast<double>(samples_.size()) / static_cast<double>(sampleRate_);
}

void FieldIO<std::shared_ptr<const AudioClip>>::Read(std::shared_ptr<const AudioClip>& out,
                                                     const Json& value, LoadContext& context) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  const std::string name = value.AsString();
  const AudioSystem* audio = context.world().Find<AudioSystem>();
  if (!audio) {
    throw std::runtime_error("audio clip '" + name + "' cannot be found: the world has no AudioSystem");
  }
  // The result is held in a local first, so a failed lookup throws with the field's earlier value
  // still in place.
  std::shared_ptr<const AudioClip> clip = audio->FindClip(name);
  if (!clip) throw std::invalid_argument("unknown audio clip '" + name + "'");
  out = std::move(clip);
}

}  // namespace engine
