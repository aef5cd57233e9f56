/*
 * Raises onClick for pointer button 0 or a direct Press call; clicks go through Press too, so one
 * active and interactable check covers both ways in.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Schema<Button>& s) {
  DescribeSelectable(s);
  s.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != 0) return;
  Press();
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke(world(), "onClick of Button on '" + gameObject().name() + "'");
}

}  // namespace engine
