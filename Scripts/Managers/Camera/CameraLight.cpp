/*
 * Turns its object toward the target on each update, with world +Y as up; with no target the
 * rotation stays as it is.
 */
#include "Scripts/Managers/Camera/CameraLight.h"

#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"

void CameraLight::Describe(engine::Schema<CameraLight>& s) { s.Field("target", &CameraLight::target); }

void CameraLight::Update() {
  if (engine::Transform* goal = target.Get()) transform().LookAt(goal->position(), glm::vec3(0.0f, 1.0f, 0.0f));
}

ENGINE_COMPONENT(CameraLight);
