/*
 * Keeps pointers to one world's enabled lights and copies their current settings into the
 * renderer's lighting when asked. Fill reads each light afresh, so changing a listed light needs
 * no call here.
 */
#include "engine/camera/Lights.h"

#include <algorithm>
#include <memory>

#include "engine/camera/Light.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"

namespace engine {

Lights& Lights::In(World& world) {
  if (Lights* lights = world.Find<Lights>()) return *lights;
  return world.Add(std::make_unique<Lights>());
}

void Lights::Add(Light& light) {
  // A light already listed keeps its place; a second entry would make Fill append a point light
  // twice.
  if (std::find(enabled_.begin(), enabled_.end(), &light) == enabled_.end()) enabled_.push_back(&light);
}

void Lights::Remove(Light& light) { std::erase(enabled_, &light); }

void Lights::Fill(Lighting& lighting) const {
  bool sunSet = false;
  for (const Light* light : enabled_) {
    const glm::vec3 colour(light->colour());
    if (light->type == LightType::Directional) {
      // Enabled as directional A, point B, directional C: A sets the sun, B is appended, C is
      // skipped.
      if (sunSet) continue;
      lighting.sun.direction = light->transform().forward();
      lighting.sun.colour = colour;
      lighting.sun.intensity = light->intensity;
      sunSet = true;
    } else {
      lighting.pointLights.push_back({light->transform().position(), colour, light->range, light->intensity});
    }
  }
}

}  // namespace engine
