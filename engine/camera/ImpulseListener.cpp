/*
 * Lays the world's shake on an object without letting it pile up: each pass first recovers the
 * undisturbed position, then adds a fresh offset to it.
 */
#include "engine/camera/ImpulseListener.h"

#include "engine/camera/CameraRigs.h"
#include "engine/camera/ImpulseChannel.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"

namespace engine {

void ImpulseListener::Describe(Schema<ImpulseListener>& s) { s.Field("gain", &ImpulseListener::gain); }

void ImpulseListener::OnEnable() {
  applied_ = glm::vec3(0.0f);
  CameraRigs::In(world()).Add(*this);
}

void ImpulseListener::OnDisable() {
  CameraRigs::In(world()).Remove(*this);
  transform().SetPosition(BasePosition());
  applied_ = glm::vec3(0.0f);
}

glm::vec3 ImpulseListener::BasePosition() const {
  const glm::vec3 current = transform().position();
  // The comparison is exact on purpose: any other position means something moved the object, and
  // subtracting the old offset would shift it wrongly.
  return current == left_ ? current - applied_ : current;
}

void ImpulseListener::ApplyImpulse(const ImpulseChannel& channel, float now) {
  const glm::vec3 base = BasePosition();
  // Sampled at the undisturbed position, so the shake does not alter its own attenuation.
  const glm::vec3 next = channel.Offset(base, now) * gain;
  // No shake before or after: leave the object untouched rather than rewrite its place.
  if (next == glm::vec3(0.0f) && applied_ == glm::vec3(0.0f)) return;
  applied_ = next;
  transform().SetPosition(base + applied_);
  // Read back rather than computed, so the exact comparison in BasePosition is made against what
  // the transform itself reports.
  left_ = transform().position();
}

ENGINE_COMPONENT(ImpulseListener);

}  // namespace engine
