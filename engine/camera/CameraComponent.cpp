/*
 * Registers enabled cameras with their world's Cameras, and converts between screen and world
 * points. Both conversions use View, which is built anew from the transform and fields on each
 * call, so they follow the object's current pose.
 */
#include "engine/camera/CameraComponent.h"

#include <glm/geometric.hpp>

#include "engine/camera/Cameras.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void CameraComponent::Describe(Schema<CameraComponent>& s) {
  s.Field("fieldOfView", &CameraComponent::fieldOfView)
      .Field("nearClipPlane", &CameraComponent::nearClipPlane)
      .Field("farClipPlane", &CameraComponent::farClipPlane)
      .Field("clearColour", &CameraComponent::clearColour)
      .Field("depth", &CameraComponent::depth)
      .Field("taggedMain", &CameraComponent::taggedMain);
}

Ref<CameraComponent> CameraComponent::Main(World& world) { return MakeRef(Cameras::In(world).main()); }

void CameraComponent::OnEnable() { Cameras::In(world()).Add(*this); }

// Pairs with OnEnable, so a disabled camera is no longer a candidate for main.
void CameraComponent::OnDisable() { Cameras::In(world()).Remove(*this); }

glm::ivec2 CameraComponent::pixelSize() const { return Cameras::In(world()).screenSize(); }

Camera CameraComponent::View() const {
  Camera view;
  view.position = transform().position();
  view.rotation = transform().rotation();
  view.fieldOfView = fieldOfView;
  view.nearPlane = nearClipPlane;
  view.farPlane = farClipPlane;
  return view;
}

Ray CameraComponent::ScreenPointToRay(glm::vec2 pixels) const {
  const Camera view = View();
  const glm::vec3 direction = view.ScreenPointToRayDirection(pixels, pixelSize());
  // The ray starts where the near plane cuts it, so nothing nearer than what the
  // camera draws is picked.
  const float along = glm::dot(direction, view.Forward());
  // Dividing by the forward part puts the start on the near plane, not at a fixed distance: with
  // near 0.3 and a ray 60 degrees off forward, along is 0.5 and the start lies 0.6 along the ray.
  // A ray with almost no forward part starts at the camera, avoiding a division by zero.
  const float toNear = along > 1e-6f ? nearClipPlane / along : 0.0f;
  return {view.position + direction * toNear, direction};
}

glm::vec3 CameraComponent::WorldToScreenPoint(glm::vec3 world) const { return View().WorldToScreenPoint(world, pixelSize()); }

// Initialising this static performs the registration; the variable itself is not read.
[[maybe_unused]] static const bool engineRegisteredCamera = RegisterComponent<CameraComponent>("Camera");

}  // namespace engine
