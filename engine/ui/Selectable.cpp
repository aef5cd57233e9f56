/*
 * Turns pointer events into two flags and derives the control's state and tint from them on
 * request, so there is no stored state to keep in step.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_COMPONENT(Selectable);

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Cleared so that a control disabled while pressed or hovered does not come back in that state.
  pointerDown_ = false;
  pointerInside_ = false;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order is the priority: disabled hides a press, and a press hides hovering. Leaving the
  // control does not clear pointerDown_, so it stays Pressed until the button is released.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

glm::vec4 Selectable::stateColor() const {
  glm::vec4 tint = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  return tint * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button == 0) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button == 0) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

}  // namespace engine
