#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/FieldIO.h"

namespace engine {

/// One live particle of a ParticleSystem, in world space, as the renderer draws it:
/// a camera-facing square quad.
struct Particle {
  /// Centre, world units.
  glm::vec3 position{0.0f};
  /// World units per second.
  glm::vec3 velocity{0.0f};
  /// RGBA in 0..1.
  glm::vec4 color{1.0f};
  /// Edge length of the quad, world units.
  float size = 1.0f;
  /// Seconds lived so far (scaled time).
  float age = 0.0f;
  /// Seconds it lives in all.
  float lifetime = 1.0f;
};

/// `count` particles emitted at once, `time` seconds into each emission cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 0;
};

/// Where particles start and which way they fly.
enum class ParticleShape {
  /// From a disc of the shape radius across the object's up axis, flying up and out
  /// within the shape angle of that axis.
  Cone,
  /// From inside a ball of the shape radius, flying straight out from its centre.
  Sphere,
};

/// A burst is written {"time": seconds, "count": particles} in a scene file.
template <>
struct FieldIO<ParticleBurst> {
  static void Read(ParticleBurst& out, const Json& value, LoadContext& context);
};

/// A shape is written by its name: "cone" or "sphere".
template <>
struct FieldIO<ParticleShape> {
  static void Read(ParticleShape& out, const Json& value, LoadContext& context);
};

}  // namespace engine
