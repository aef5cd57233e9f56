/*
 * Emits impulses from an object into the world's shared channel, which is created on first use.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/camera/CameraFieldIO.h"
#include "engine/camera/CameraRigs.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void ImpulseSource::Describe(Schema<ImpulseSource>& s) { s.Field("definition", &ImpulseSource::definition); }

void ImpulseSource::GenerateImpulse(float force) {
  GenerateImpulseWithVelocity(definition.defaultVelocity * force);
}

void ImpulseSource::GenerateImpulseWithVelocity(glm::vec3 velocity) {
  World& w = world();
  // Position and time are taken once, at the call, so an impulse stays centred where it began even
  // if the object moves on.
  definition.GenerateImpulseWithVelocity(CameraRigs::In(w).channel(), transform().position(), velocity,
                                         static_cast<float>(w.time().time));
}

ENGINE_COMPONENT(ImpulseSource);

}  // namespace engine
