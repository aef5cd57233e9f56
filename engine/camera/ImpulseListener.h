#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class ImpulseChannel;
template <class C>
class Schema;

/// Shakes its object (the camera) by the impulses of the world: once per frame,
/// after the orbit rigs have placed their objects, it moves the object by the summed
/// shake felt at its position. The offset is laid on top of wherever the object was
/// put this frame; an object nothing else moves returns to its own place as the shake
/// dies away.
class ImpulseListener : public Component {
 public:
  static void Describe(Schema<ImpulseListener>& s);

  /// Multiplies the shake.
  float gain = 1.0f;

  void OnEnable() override;
  /// Takes the current offset back off, so a disabled listener leaves no shake behind.
  void OnDisable() override;

  /// Moves the object by the shake of `channel` at scaled time `now` (the CameraRigs
  /// pass calls it).
  void ApplyImpulse(const ImpulseChannel& channel, float now);

  /// The offset laid on the object by the last pass, units.
  glm::vec3 offset() const { return applied_; }

 private:
  // The undisturbed position: the current one, unless it is still exactly where the
  // last pass left it (then nothing moved it since, and the old offset comes off).
  glm::vec3 BasePosition() const;

  glm::vec3 applied_{0.0f};
  glm::vec3 left_{0.0f};
};

}  // namespace engine
