/*
 * Turns three orbits and a curvature into four cubic Bezier segments and samples them for the
 * camera. Constructors and setters end in Rebuild, so Evaluate and CameraOffset only read finished
 * data. The path is solved in a plane, and the heading is applied afterwards as a rotation.
 */
#include "engine/camera/OrbitSpline.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {
namespace {

glm::vec2 Bezier(float t, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

OrbitSpline::OrbitSpline() : OrbitSpline(kDefaultOrbits, kDefaultCurvature) {}

OrbitSpline::OrbitSpline(const std::array<Orbit, 3>& orbits, float curvature)
    : orbits_(orbits), curvature_(curvature) {
  Rebuild();
}

void OrbitSpline::SetOrbits(const std::array<Orbit, 3>& orbits) {
  orbits_ = orbits;
  Rebuild();
}

void OrbitSpline::SetOrbit(int index, Orbit orbit) {
  if (index < 0 || index > 2) {
    throw std::out_of_range("orbit index " + std::to_string(index) + " is not 0, 1 or 2");
  }
  orbits_[static_cast<std::size_t>(index)] = orbit;
  Rebuild();
}

void OrbitSpline::SetCurvature(float curvature) {
  curvature_ = curvature;
  Rebuild();
}

void OrbitSpline::Rebuild() {
  const auto knot = [this](int orbit) {
    const Orbit& o = orbits_[static_cast<std::size_t>(orbit)];
    return glm::dvec2(o.height, -o.radius);
  };
  std::array<glm::dvec2, 5> k;
  // Orbits are stored top first but the path runs from bottom to top, hence the reversed indices.
  k[1] = knot(2);
  k[2] = knot(1);
  k[3] = knot(0);
  // The end knots are the outer orbits scaled towards the target: with the defaults, bottom (0.4,
  // -1.3) gives about (0.32, -1.04).
  k[0] = (1.0 - curvature_) * k[1];
  k[4] = (1.0 - curvature_) * k[3];

  // The first controls solve a tridiagonal system that makes the chain C2 at every
  // inner knot, with natural-like end conditions; Thomas' algorithm, in double.
  constexpr int n = 4;
  const std::array<double, n> below{0.0, 1.0, 1.0, 2.0};
  const std::array<double, n> diagonal{2.0, 4.0, 4.0, 7.0};
  const std::array<double, n> above{1.0, 1.0, 1.0, 0.0};
  std::array<glm::dvec2, n> rhs{k[0] + 2.0 * k[1], 4.0 * k[1] + 2.0 * k[2], 4.0 * k[2] + 2.0 * k[3],
                                8.0 * k[3] + k[4]};
  std::array<double, n> c{};
  std::array<glm::dvec2, n> d{};
  c[0] = above[0] / diagonal[0];
  d[0] = rhs[0] / diagonal[0];
  for (int i = 1; i < n; ++i) {
    // The coefficients are fixed, so m stays well away from zero (3.5, about 3.71, about 6.46) and
    // no pivoting is needed.
    const double m = diagonal[i] - below[i] * c[i - 1];
    c[i] = above[i] / m;
    d[i] = (rhs[i] - below[i] * d[i - 1]) / m;
  }
  std::array<glm::dvec2, n> first{};
  first[n - 1] = d[n - 1];
  for (int i = n - 2; i >= 0; --i) first[i] = d[i] - c[i] * first[i + 1];

  for (std::size_t i = 0; i < 5; ++i) knots_[i] = glm::vec2(k[i]);
  for (std::size_t i = 0; i < 4; ++i) control1_[i] = glm::vec2(first[i]);
  // Mirroring the next segment's first control about the shared knot gives both segments the same
  // tangent there.
  for (std::size_t i = 0; i < 3; ++i) control2_[i] = glm::vec2(2.0 * k[i + 1] - first[i + 1]);
  // The last segment has no successor; the midpoint makes the second derivative zero at K4.
  control2_[3] = glm::vec2((k[4] + first[3]) * 0.5);
}

glm::vec2 OrbitSpline::Evaluate(float y) const {
  // Written so that NaN lands on the bottom orbit.
  if (!(y > 0.0f)) y = 0.0f;
  if (y > 1.0f) y = 1.0f;
  // Only the two inner segments are sampled; the outer ones just shape the curve. For example, y =
  // 0.75 becomes t = 0.5 between middle and top.
  if (y <= 0.5f) return Bezier(2.0f * y, knots_[1], control1_[1], control2_[1], knots_[2]);
  return Bezier(2.0f * y - 1.0f, knots_[2], control1_[2], control2_[2], knots_[3]);
}

glm::vec3 OrbitSpline::CameraOffset(float headingDegrees, float y) const {
  const glm::vec2 p = Evaluate(y);
  // A NaN or infinite heading counts as 0. With the default orbits, heading 90 and y = 0 give
  // about (-1.3, 0.4, 0).
  const float a = glm::radians(std::isfinite(headingDegrees) ? headingDegrees : 0.0f);
  // Turning (0, up, back) about +Y: +Z goes towards +X for a positive heading.
  return {p.y * std::sin(a), p.x, p.y * std::cos(a)};
}

}  // namespace engine
