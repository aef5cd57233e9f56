/*
 * Checks the pure arithmetic behind an on-screen stick: from pointer position and background size
 * to an input vector, a handle position and an optionally snapped direction. Evaluate runs the
 * whole chain, while Direction is the snapping step and can be called alone. The tables show the
 * order of the steps: drop the unused axis, apply the dead zone, normalise, then derive handle and
 * direction.
 */
#include "engine/camera/JoystickMath.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Axes = JoystickMath::Axes;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what, const char* part) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what << " (" << part << ")";
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what << " (" << part << ")";
}

TEST(JoystickMath, InputIsTheOffsetOverTheScaledRadiusWithDeadZoneAndNormalising) {
  struct Case {
    const char* what;
    glm::vec2 pointer;
    glm::vec2 size;
    float scale;
    float handleRange;
    float deadZone;
    Axes axes;
    glm::vec2 input;
    glm::vec2 handle;
  };
  // Background centred at (100, 100) on screen.
  const std::vector<Case> cases = {
      {"half way right", {150, 100}, {200, 200}, 1.0f, 1.0f, 0.0f, Axes::Both, {0.5f, 0}, {50, 0}},
      {"beyond the rim is normalised", {300, 100}, {200, 200}, 1.0f, 1.0f, 0.0f, Axes::Both, {1, 0}, {100, 0}},
      {"beyond the rim diagonally", {300, 300}, {200, 200}, 1.0f, 1.0f, 0.0f, Axes::Both,
       {0.70710678f, 0.70710678f}, {70.710678f, 70.710678f}},
      {"a canvas drawn at twice the size halves the input", {150, 100}, {200, 200}, 2.0f, 1.0f, 0.0f,
       Axes::Both, {0.25f, 0}, {25, 0}},
      {"an oval background scales each axis", {150, 125}, {200, 100}, 1.0f, 1.0f, 0.0f, Axes::Both,
       {0.5f, 0.5f}, {50, 25}},
      {"handle range shortens the handle's travel only", {150, 100}, {200, 200}, 1.0f, 0.5f, 0.0f,
       Axes::Both, {0.5f, 0}, {25, 0}},
      {"inside the dead zone reads 0", {120, 100}, {200, 200}, 1.0f, 1.0f, 0.3f, Axes::Both, {0, 0}, {0, 0}},
      {"at the dead zone reads 0", {125, 100}, {200, 200}, 1.0f, 1.0f, 0.25f, Axes::Both, {0, 0}, {0, 0}},
      {"past the dead zone is not rescaled", {140, 100}, {200, 200}, 1.0f, 1.0f, 0.3f, Axes::Both,
       {0.4f, 0}, {40, 0}},
      {"horizontal only drops y", {150, 150}, {200, 200}, 1.0f, 1.0f, 0.0f, Axes::Horizontal, {0.5f, 0}, {50, 0}},
      {"vertical only drops x", {150, 150}, {200, 200}, 1.0f, 1.0f, 0.0f, Axes::Vertical, {0, 0.5f}, {0, 50}},
      {"one axis is normalised after the other is dropped", {400, 150}, {200, 200}, 1.0f, 1.0f, 0.0f,
       Axes::Horizontal, {1, 0}, {100, 0}},
      {"the dead zone is judged after dropping an axis", {110, 190}, {200, 200}, 1.0f, 1.0f, 0.2f,
       Axes::Horizontal, {0, 0}, {0, 0}},
      {"a zero-sized background gives nothing", {150, 100}, {0, 0}, 1.0f, 1.0f, 0.0f, Axes::Both, {0, 0}, {0, 0}},
      {"a zero canvas scale gives nothing", {150, 100}, {200, 200}, 0.0f, 1.0f, 0.0f, Axes::Both, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    const JoystickMath::Result r =
        JoystickMath::Evaluate(c.pointer, {100, 100}, c.size, c.scale, c.handleRange, c.deadZone, c.axes, false, false);
    ExpectNear(r.input, c.input, c.what, "input");
    ExpectNear(r.handlePosition, c.handle, c.what, "handle");
    // With both snap flags off, the direction is simply the input.
    ExpectNear(r.direction, c.input, c.what, "direction without snapping");
  }
}

TEST(JoystickMath, SnappingCutsTheCircleInto45DegreeSectors) {
  struct Case {
    const char* what;
    float degreesFromUp;  // clockwise, towards +x
    glm::vec2 expected;
  };
  // Counted from up, the first 22.5 degrees snap to up, the next 45 to the diagonal and those up
  // to 112.5 to the right, so 110 still reads as right. A snapped diagonal is (1, 1), not
  // normalised.
  const std::vector<Case> cases = {
      {"near up", 10.0f, {0, 1}},        {"just past 22.5", 23.0f, {1, 1}},
      {"diagonal", 45.0f, {1, 1}},       {"just short of 67.5", 67.0f, {1, 1}},
      {"near right", 80.0f, {1, 0}},     {"a little below right", 110.0f, {1, 0}},
      {"down-right", 135.0f, {1, -1}},   {"near down", 170.0f, {0, -1}},
      {"near left", -95.0f, {-1, 0}},    {"up-left", -30.0f, {-1, 1}},
  };
  for (const Case& c : cases) {
    const float a = glm::radians(c.degreesFromUp);
    // Sine gives x and cosine gives y because the angle starts at up and runs clockwise. The
    // length of 0.6 shows that snapping goes by angle, not by how far the stick is pushed.
    const glm::vec2 input = 0.6f * glm::vec2(std::sin(a), std::cos(a));
    ExpectNear(JoystickMath::Direction(input, Axes::Both, true, true), c.expected, c.what, "both snapped");
    const glm::vec2 onlyX = JoystickMath::Direction(input, Axes::Both, true, false);
    // Each axis snaps on its own: x takes the sector's value while y keeps the raw input.
    ExpectNear(onlyX, {c.expected.x, input.y}, c.what, "x snapped only");
  }
  // The centre has no angle, so it needs a result of its own.
  ExpectNear(JoystickMath::Direction({0, 0}, Axes::Both, true, true), {0, 0}, "centre", "both snapped");
}

TEST(JoystickMath, SnappingASingleAxisStickTakesTheSign) {
  // With one axis there are no sectors: even 0.05 becomes a full 1.
  ExpectNear(JoystickMath::Direction({0.05f, 0}, Axes::Horizontal, true, true), {1, 0}, "small right", "x");
  ExpectNear(JoystickMath::Direction({-0.3f, 0}, Axes::Horizontal, true, false), {-1, 0}, "left", "x");
  ExpectNear(JoystickMath::Direction({0, -0.9f}, Axes::Vertical, false, true), {0, -1}, "down", "y");
  const JoystickMath::Result r =
      JoystickMath::Evaluate({170, 120}, {100, 100}, {200, 200}, 1.0f, 1.0f, 0.0f, Axes::Both, true, true);
  // The offset (70, 20) over a radius of 100 gives (0.7, 0.2). That is about 74 degrees from up,
  // past 67.5, so the direction snaps to pure right while the input is left alone.
  ExpectNear(r.input, {0.7f, 0.2f}, "evaluate", "input stays unsnapped");
  ExpectNear(r.direction, {1, 0}, "evaluate", "direction snapped");
}

}  // namespace
}  // namespace engine
