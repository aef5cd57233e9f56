#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      samples_(std::move(samples)) {}

double AudioClip::length() const {
  return static_cast<double>(samples_.size()) / static_cast<double>(sampleRate_);
}

}  // namespace engine
