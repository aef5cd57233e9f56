#pragma once

#include <glm/vec3.hpp>

#include "engine/camera/ImpulseDefinition.h"
#include "engine/core/Component.h"

namespace engine {

template <class C>
class Schema;

/// A camera-shake source in the scene: each impulse it generates starts at its
/// object's position and the world's current scaled time, and shakes every enabled
/// ImpulseListener within its reach.
class ImpulseSource : public Component {
 public:
  static void Describe(Schema<ImpulseSource>& s);

  /// The shake's signal, envelope and reach; scene files write it as "definition".
  ImpulseDefinition definition;

  /// Emits an impulse with velocity definition.defaultVelocity × force; 0 shows nothing.
  void GenerateImpulse(float force = 1.0f);
  /// Emits an impulse with an explicit velocity, whose length is its strength.
  void GenerateImpulseWithVelocity(glm::vec3 velocity);
};

}  // namespace engine
