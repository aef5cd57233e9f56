#pragma once

#include <glm/vec3.hpp>

#include "engine/camera/ImpulseEnvelope.h"
#include "engine/camera/ImpulseSignal.h"

namespace engine {

class ImpulseChannel;

/// What a camera-shake source emits: the signal, its envelope and its reach. A
/// source component holds one and sends impulses to the world's channel.
class ImpulseDefinition {
 public:
  /// Velocity of an impulse of force 1; its length is the shake's strength.
  glm::vec3 defaultVelocity{0.0f, -1.0f, 0.0f};
  ImpulseEnvelope envelope;
  ImpulseSignal signal;
  /// Listeners within this distance (units) feel the full shake.
  float impactRadius = 100.0f;
  /// Beyond the radius the shake fades out smoothly over this many units.
  float dissipationDistance = 1000.0f;

  /// Emits an impulse at `position` with velocity defaultVelocity × force, starting
  /// at scaled time `now`. A force of 0 emits nothing.
  void GenerateImpulse(ImpulseChannel& channel, glm::vec3 position, float force, float now) const;
  /// The same with an explicit velocity.
  void GenerateImpulseWithVelocity(ImpulseChannel& channel, glm::vec3 position, glm::vec3 velocity,
                                   float now) const;
};

}  // namespace engine
