/*
 * Exercises a camera path drawn through three orbits, whose points are (height, back) pairs with
 * back negative. The path parameter runs from 0 at the bottom orbit to 1 at the top one, while
 * orbit indices run the other way. Points, knots and controls are checked on the path itself, and
 * CameraOffset is checked as a path point turned by a heading in degrees.
 */
#include "engine/camera/OrbitSpline.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A tolerance of 0 demands equal components, and a NaN component fails whatever the tolerance.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST(OrbitSpline, PassesThroughTheBottomMiddleAndTopOrbits) {
  const OrbitSpline spline;
  struct Case {
    float y;
    glm::vec2 upBack;
  };
  for (const Case& c : std::vector<Case>{{0.0f, {0.4f, -1.3f}}, {0.5f, {2.5f, -3.0f}}, {1.0f, {4.5f, -1.75f}}}) {
    ExpectNear(spline.Evaluate(c.y), c.upBack, 1e-5f, "orbit point");
  }
  ExpectNear(spline.Evaluate(-2.0f), spline.Evaluate(0.0f), 0.0f, "below 0 clamps");
  ExpectNear(spline.Evaluate(7.0f), spline.Evaluate(1.0f), 0.0f, "above 1 clamps");
  ExpectNear(spline.Evaluate(std::nanf("")), spline.Evaluate(0.0f), 0.0f, "NaN is the bottom");
}

TEST(OrbitSpline, EndKnotsArePulledInByTheCurvature) {
  const OrbitSpline spline;
  // With the default curvature the end knot is (0.32, -1.04), short of the bottom orbit at (0.4,
  // -1.3).
  ExpectNear(spline.knots()[0], 0.8f * glm::vec2(0.4f, -1.3f), 1e-6f, "K0");
  ExpectNear(spline.knots()[4], 0.8f * glm::vec2(4.5f, -1.75f), 1e-6f, "K4");
}

// The controls must satisfy the smoothness system whatever the orbits.
TEST(OrbitSpline, ControlsSolveTheSmoothnessEquations) {
  const std::vector<OrbitSpline> splines = {
      OrbitSpline(),
      OrbitSpline({{{10.0f, 2.0f}, {1.0f, 8.0f}, {-3.0f, 0.5f}}}, 0.5f),
      OrbitSpline({{{2.0f, 2.0f}, {2.0f, 2.0f}, {2.0f, 2.0f}}}, 0.0f),
  };
  for (const OrbitSpline& s : splines) {
    const auto& k = s.knots();
    const auto& a = s.firstControls();
    const auto& b = s.secondControls();
    // The first row makes the curvature zero at k[0]. Rows 1 and 2 make it equal on both sides of
    // k[1] and k[2]. The last row does the same at k[3], with zero curvature at k[4] already
    // folded in.
    ExpectNear(2.0f * a[0] + a[1], k[0] + 2.0f * k[1], 1e-4f, "first row");
    ExpectNear(a[0] + 4.0f * a[1] + a[2], 4.0f * k[1] + 2.0f * k[2], 1e-4f, "row 1");
    ExpectNear(a[1] + 4.0f * a[2] + a[3], 4.0f * k[2] + 2.0f * k[3], 1e-4f, "row 2");
    ExpectNear(2.0f * a[2] + 7.0f * a[3], 8.0f * k[3] + k[4], 1e-4f, "last row");
    // An inner knot lies midway between the controls on either side of it, so the slopes of the
    // two segments agree there.
    for (int i = 0; i < 3; ++i) ExpectNear(b[i], 2.0f * k[i + 1] - a[i + 1], 1e-5f, "second controls");
    ExpectNear(b[3], (k[4] + a[3]) * 0.5f, 1e-5f, "last second control");
  }
}

TEST(OrbitSpline, IsSmoothInSlopeAndCurvatureThroughTheMiddleOrbit) {
  const OrbitSpline spline;
  const auto e = [&spline](float y) { return spline.Evaluate(y); };
  // One-sided second-order differences from each side of y = 0.5.
  const float h = 0.01f;
  // The error of these three-point differences shrinks with h squared, so a remaining gap between
  // the sides points to a real kink.
  const glm::vec2 slopeBelow = (3.0f * e(0.5f) - 4.0f * e(0.5f - h) + e(0.5f - 2 * h)) / (2 * h);
  const glm::vec2 slopeAbove = (-3.0f * e(0.5f) + 4.0f * e(0.5f + h) - e(0.5f + 2 * h)) / (2 * h);
  EXPECT_LT(glm::distance(slopeBelow, slopeAbove), 0.02f * glm::length(slopeBelow));
  EXPECT_GT(glm::length(slopeBelow), 1.0f) << "the path really moves there";

  const glm::vec2 bendBelow =
      (2.0f * e(0.5f) - 5.0f * e(0.5f - h) + 4.0f * e(0.5f - 2 * h) - e(0.5f - 3 * h)) / (h * h);
  const glm::vec2 bendAbove =
      (2.0f * e(0.5f) - 5.0f * e(0.5f + h) + 4.0f * e(0.5f + 2 * h) - e(0.5f + 3 * h)) / (h * h);
  // Dividing by h * h, which is 0.0001, magnifies float rounding ten thousand times, so a fixed
  // 0.05 is allowed on top of the relative 5%.
  EXPECT_LT(glm::distance(bendBelow, bendAbove), 0.05f * glm::length(bendBelow) + 0.05f);
}

TEST(OrbitSpline, CameraOffsetTurnsTheBackVectorAboutWorldUp) {
  const OrbitSpline spline;
  struct Case {
    float heading;
    glm::vec3 offset;
  };
  // The expected offset is (-3 sin h, 2.5, -3 cos h): the heading turns the back part and leaves
  // the height alone.
  const std::vector<Case> cases = {
      {0.0f, {0.0f, 2.5f, -3.0f}},
      {90.0f, {-3.0f, 2.5f, 0.0f}},
      {180.0f, {0.0f, 2.5f, 3.0f}},
      {-90.0f, {3.0f, 2.5f, 0.0f}},
  };
  for (const Case& c : cases) {
    const glm::vec3 o = spline.CameraOffset(c.heading, 0.5f);
    EXPECT_NEAR(glm::distance(o, c.offset), 0.0f, 1e-5f) << "heading " << c.heading;
  }
  const glm::vec3 top = spline.CameraOffset(0.0f, 1.0f);
  EXPECT_NEAR(glm::distance(top, glm::vec3(0.0f, 4.5f, -1.75f)), 0.0f, 1e-5f);
}

TEST(OrbitSpline, ChangedOrbitsReshapeThePath) {
  OrbitSpline spline;
  // Index 1 is the middle orbit; a height of 5 and a radius of 6 give the path point (5, -6).
  spline.SetOrbit(1, {5.0f, 6.0f});
  ExpectNear(spline.Evaluate(0.5f), {5.0f, -6.0f}, 1e-5f, "new middle");
  ExpectNear(spline.Evaluate(0.0f), {0.4f, -1.3f}, 1e-5f, "bottom kept");
  // Orbits are listed from the top down, so the first entry is the one reached at y = 1.
  spline.SetOrbits({{{2.25f, 0.875f}, {1.25f, 1.5f}, {0.2f, 0.65f}}});
  ExpectNear(spline.Evaluate(1.0f), {2.25f, -0.875f}, 1e-5f, "halved top");
  EXPECT_THROW(spline.SetOrbit(3, {}), std::out_of_range);
}

}  // namespace
}  // namespace engine
