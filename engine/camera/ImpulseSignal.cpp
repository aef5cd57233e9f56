#include "engine/camera/ImpulseSignal.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// mt19937's output is the same on every standard library, its distributions' is
// not, so the mapping to [0, 1) is done here to keep runs identical everywhere.
float Unit(std::mt19937& rng) { return static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f); }

}  // namespace

ImpulseSignal::ImpulseSignal(std::uint32_t seed) {
  std::mt19937 rng(seed);
  // Three octaves per axis, loudest lowest, amplitudes summing to 1.
  constexpr std::array<float, 3> kBase{6.0f, 13.0f, 23.0f};
  constexpr std::array<float, 3> kAmplitude{0.6f, 0.3f, 0.1f};
  for (auto& axis : waves_) {
    for (std::size_t i = 0; i < axis.size(); ++i) {
      axis[i].frequency = kBase[i] * (0.8f + 0.4f * Unit(rng));
      axis[i].phase = kTwoPi * Unit(rng);
      axis[i].amplitude = kAmplitude[i];
    }
  }
}

glm::vec3 ImpulseSignal::Value(float t) const {
  if (!std::isfinite(t)) return glm::vec3(0.0f);
  const float time = t * frequencyGain;
  glm::vec3 out(0.0f);
  for (std::size_t a = 0; a < waves_.size(); ++a) {
    float sum = 0.0f;
    for (const Wave& w : waves_[a]) sum += w.amplitude * std::sin(kTwoPi * w.frequency * time + w.phase);
    out[static_cast<glm::length_t>(a)] = sum * amplitudeGain;
  }
  return out;
}

}  // namespace engine
