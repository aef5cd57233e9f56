#include "Scripts/UI/Input/FixedTouchField.h"

#include <algorithm>

#include "Scripts/Managers/InputManager.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

void FixedTouchField::Describe(engine::Schema<FixedTouchField>& s) {
  s.Field("tutorial", &FixedTouchField::tutorial).Inject(&FixedTouchField::inputManager);
}

void FixedTouchField::Awake() { tutorial->SetActive(true); }

void FixedTouchField::OnDisable() { tutorial->SetActive(false); }

void FixedTouchField::OnPointerDown(engine::PointerEventData& data) {
  // Presses on the area's children (its hint, a button laid over it) are not drags.
  if (data.currentRaycastObject != &gameObject()) return;
  pressed = true;
  pointerId = data.pointerId;
  pointerOld = data.position;
  if (tutorial->activeSelf()) tutorial->SetActive(false);
}

void FixedTouchField::OnPointerUp(engine::PointerEventData&) {
  pressed = false;
  pointerId = 0;
  pointerOld = glm::vec2(0.0f);
}

void FixedTouchField::Update() {
  if (!pressed) {
    touchDist = glm::vec2(0.0f);
    return;
  }
  const glm::vec2 position = PointerPosition();
  const float blend = std::clamp(kSmoothing * world().time().deltaTime, 0.0f, 1.0f);
  touchDist += (position - pointerOld - touchDist) * blend;
  pointerOld = position;
  inputManager->UpdateCameraRotateChanged(touchDist);
}

glm::vec2 FixedTouchField::PointerPosition() const {
  const engine::Input& input = world().Get<engine::Input>();
  // The id is taken as an index into this frame's touches; the mouse, or a list that
  // has become shorter, falls back to the mouse position.
  if (pointerId >= 0 && pointerId < input.touchCount()) return input.GetTouch(pointerId).position;
  return input.mousePosition();
}

ENGINE_COMPONENT(FixedTouchField);
