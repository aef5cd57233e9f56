#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera/ImpulseEnvelope.h"
#include "engine/camera/ImpulseSignal.h"

namespace engine {

class ImpulseDefinition;

/// The impulses live in one world: sources add to it, camera listeners read the
/// summed shake at their position. The world's CameraRigs system holds one; times
/// are the world's scaled time, so the shake holds still while the time scale is 0.
class ImpulseChannel {
 public:
  /// `seed` picks where in its signal each new impulse starts, so repeated impacts
  /// do not all shake alike, yet a run with the same seed repeats exactly.
  explicit ImpulseChannel(std::uint32_t seed = 0);

  /// Adds an impulse shaped by `definition` at `position` with `velocity`, starting at
  /// `now`. A zero (or non-finite) velocity adds nothing. Impulses ended by `now` are
  /// dropped.
  void Add(const ImpulseDefinition& definition, glm::vec3 position, glm::vec3 velocity, float now);

  /// The summed shake offset (units) a listener at `listener` feels at `now`: each
  /// live impulse's signal × |velocity| × envelope × attenuation by distance.
  glm::vec3 Offset(glm::vec3 listener, float now) const;

  /// Drops the impulses that have ended by `now`.
  void RemoveExpired(float now);
  /// Impulses held (live or not yet dropped).
  std::size_t size() const { return impulses_.size(); }

 private:
  struct Impulse {
    glm::vec3 position;
    glm::vec3 velocity;
    float magnitude;
    float startTime;
    float signalOffset;
    ImpulseEnvelope envelope;
    ImpulseSignal signal;
    float impactRadius;
    float dissipationDistance;
  };

  static float Attenuation(const Impulse& impulse, glm::vec3 listener);

  std::mt19937 rng_;
  std::vector<Impulse> impulses_;
};

}  // namespace engine
