/*
 * Exposes a light's type, colour, intensity and range to the schema, and keeps the light listed in
 * its world's Lights from OnEnable until OnDisable.
 */
#include "engine/camera/Light.h"

#include "engine/camera/CameraFieldIO.h"
#include "engine/camera/Lights.h"
#include "engine/core/Schema.h"

namespace engine {

void Light::Describe(Schema<Light>& s) {
  s.Field("type", &Light::type)
      .Field("colour", &Light::colour_)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range);
}

void Light::OnEnable() { Lights::In(world()).Add(*this); }

void Light::OnDisable() { Lights::In(world()).Remove(*this); }

ENGINE_COMPONENT(Light);

}  // namespace engine
