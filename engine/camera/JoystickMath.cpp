/*
 * Converts a pointer position into a stick value, a handle offset and a game direction. Evaluate
 * scales the pointer to the background's radius, applies the axis limit, dead zone and rim in that
 * order, then lets Direction snap the result.
 */
#include "engine/camera/JoystickMath.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// Angle between `input` and straight up, degrees in [0, 180].
float AngleFromUp(glm::vec2 input) {
  const float length = glm::length(input);
  if (!(length > 0.0f)) return 0.0f;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  const float c = glm::clamp(input.y / length, -1.0f, 1.0f);
  return std::acos(c) * 57.29577951308232f;
}

}  // namespace

JoystickMath::Result JoystickMath::Evaluate(glm::vec2 pointer, glm::vec2 backgroundCentre,
                                            glm::vec2 backgroundSize, float canvasScale,
                                            float handleRange, float deadZone, Axes axes, bool snapX,
                                            bool snapY) {
  Result result;
  const glm::vec2 radius = backgroundSize * 0.5f;
  const glm::vec2 pixelRadius = radius * canvasScale;
  if (!(pixelRadius.x > 0.0f) || !(pixelRadius.y > 0.0f) || !std::isfinite(pixelRadius.x) ||
      !std::isfinite(pixelRadius.y)) {
    return result;
  }
  // A background 200 units wide at scale 2 has a radius of 200 pixels, so a pointer 100 pixels to
  // the right reads 0.5.
  glm::vec2 input = (pointer - backgroundCentre) / pixelRadius;
  if (!std::isfinite(input.x) || !std::isfinite(input.y)) return result;
  // Cleared before the length is taken, so movement along the unused axis neither escapes the dead
  // zone nor shrinks the value at the rim.
  if (axes == Axes::Horizontal) input.y = 0.0f;
  if (axes == Axes::Vertical) input.x = 0.0f;

  const float magnitude = glm::length(input);
  if (magnitude > deadZone) {
    // Values between the dead zone and the rim are not rescaled: with a dead zone of 0.2 the stick
    // jumps from 0 to just over 0.2.
    if (magnitude > 1.0f) input /= magnitude;
  } else {
    input = glm::vec2(0.0f);
  }

  result.input = input;
  result.handlePosition = input * radius * (std::isfinite(handleRange) ? handleRange : 0.0f);
  result.direction = Direction(input, axes, snapX, snapY);
  return result;
}

glm::vec2 JoystickMath::Direction(glm::vec2 input, Axes axes, bool snapX, bool snapY) {
  glm::vec2 out = input;
  if (axes != Axes::Both) {
    if (snapX) out.x = Sign(input.x);
    if (snapY) out.y = Sign(input.y);
    return out;
  }
  const float angle = AngleFromUp(input);
  // The angle is the same to the left and right of up, so the sign supplies the side. Input (0.3,
  // 0.9) lies about 18° from up and snaps to (0, 1); (0.6, 0.6) lies at 45° and snaps to (1, 1).
  if (snapX && input.x != 0.0f) out.x = (angle < 22.5f || angle > 157.5f) ? 0.0f : Sign(input.x);
  if (snapY && input.y != 0.0f) out.y = (angle > 67.5f && angle < 112.5f) ? 0.0f : Sign(input.y);
  return out;
}

}  // namespace engine
