#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

/// The raw shake an impulse plays: a smooth, noise-like wobble on each axis made of
/// a few sine waves whose frequencies and phases come from a seed, so the same seed
/// always shakes the same way. Each component stays within ±amplitudeGain.
class ImpulseSignal {
 public:
  explicit ImpulseSignal(std::uint32_t seed = 0);

  /// Scales the output.
  float amplitudeGain = 1.0f;
  /// Scales time: 2 shakes twice as fast.
  float frequencyGain = 1.0f;

  /// The signal at `t` seconds.
  glm::vec3 Value(float t) const;

 private:
  struct Wave {
    float frequency;
    float phase;
    float amplitude;
  };
  std::array<std::array<Wave, 3>, 3> waves_{};
};

}  // namespace engine
