/*
 * Feeds drag vectors from the input manager's event into the orbit rig on the same object. The
 * subscription lasts from OnEnable to OnDisable, so a disabled field leaves the rig alone.
 */
#include "Scripts/UI/Input/TouchField.h"

#include "Scripts/Managers/InputManager.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void TouchField::Describe(engine::Schema<TouchField>& s) { s.Inject(&TouchField::inputManager); }

void TouchField::Awake() { freeLook = gameObject().GetComponent<engine::OrbitRig>(); }

void TouchField::Start() {
  sensX = kSensX;
  sensY = kSensY;
}

void TouchField::OnEnable() {
  inputManager->OnCameraRotateChanged.Subscribe(this, &TouchField::CameraRotateChanged);
}

void TouchField::OnDisable() {
  inputManager->OnCameraRotateChanged.Unsubscribe(this, &TouchField::CameraRotateChanged);
}

void TouchField::CameraRotateChanged(glm::vec2 vector) {
  const float dt = world().time().deltaTime;
  engine::OrbitRig& rig = *freeLook;
  // A drag of (10, 10) with dt 0.02 adds 10 × 200 × 0.1 × 0.02 = 4 to the heading and 10 × -0.1 ×
  // 0.02 = -0.02 to the vertical axis.
  rig.xAxis.value = rig.xAxis.value + ((vector.x * kHeadingScale) * sensX) * dt;
  rig.yAxis.value = rig.yAxis.value + (vector.y * sensY) * dt;
}

ENGINE_COMPONENT(TouchField);
