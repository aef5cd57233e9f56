/*
 * Turns presses and drags into a stored input and a handle position. Start first sets the pivots
 * and anchors the maths relies on; each press or drag then replaces input_ and moves the handle,
 * and Direction reads input_. Release and disabling both end in Centre, which resets the two
 * together.
 */
#include "engine/ui/Joystick.h"

#include "engine/camera/JoystickMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Joystick);

namespace {

JoystickMath::Axes AxesOf(Joystick::AxisOptions options) {
  switch (options) {
    case Joystick::AxisOptions::Horizontal:
      return JoystickMath::Axes::Horizontal;
    case Joystick::AxisOptions::Vertical:
      return JoystickMath::Axes::Vertical;
    case Joystick::AxisOptions::Both:
      break;
  }
  // Both arrives here through its break, and so does any value outside the enum.
  return JoystickMath::Axes::Both;
}

}  // namespace

void Joystick::Describe(Schema<Joystick>& s) {
  s.Field("handleRange", &Joystick::handleRange)
      .Field("deadZone", &Joystick::deadZone)
      .Field("axisOptions", &Joystick::axisOptions)
      .Field("snapX", &Joystick::snapX)
      .Field("snapY", &Joystick::snapY)
      .Field("background", &Joystick::background)
      .Field("handle", &Joystick::handle);
}

// Axes and snapping are applied on each read, so changing those settings takes effect without a
// new drag.
glm::vec2 Joystick::Direction() const { return JoystickMath::Direction(input_, AxesOf(axisOptions), snapX, snapY); }

void Joystick::Start() {
  // The maths measures from the background's centre and moves the handle about it.
  const glm::vec2 centre(0.5f);
  if (RectTransform* base = background.Get()) base->SetPivot(centre);
  if (RectTransform* knob = handle.Get()) {
    // With anchors and pivot all at the centre, an anchored position of zero is the middle of the
    // handle's parent.
    knob->SetAnchorMin(centre);
    knob->SetAnchorMax(centre);
    knob->SetPivot(centre);
    knob->SetAnchoredPosition(glm::vec2(0.0f));
  }
}

void Joystick::OnDisable() {
  // No release reaches a disabled joystick: let go now rather than stick.
  Centre();
}

// Treating the press as a drag gives input at once, before the pointer has moved.
void Joystick::OnPointerDown(PointerEventData& data) { OnDrag(data); }

void Joystick::OnDrag(PointerEventData& data) {
  const RectTransform& base = *background;
  const Canvas* canvas = base.canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // ScreenPivot stands for the background's centre here, which holds because Start moved the pivot
  // there.
  const JoystickMath::Result result =
      JoystickMath::Evaluate(data.position, base.ScreenPivot(), base.size(), scale, handleRange, deadZone,
                             AxesOf(axisOptions), snapX, snapY);
  input_ = result.input;
  if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(result.handlePosition);
}

void Joystick::OnPointerUp(PointerEventData&) { Centre(); }

void Joystick::Centre() {
  input_ = glm::vec2(0.0f);
  // The handle is optional: input_ is cleared even when none is set.
  if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(glm::vec2(0.0f));
}

}  // namespace engine
