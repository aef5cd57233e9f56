#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// One orbit of the rig: a circle `radius` units around the target, `height` units
/// above it.
struct Orbit {
  float height = 0.0f;
  float radius = 0.0f;
};

/// The path the orbit rig's camera slides along between its bottom, middle and top
/// orbits, seen in the (up, back) plane: a C2-smooth chain of cubic Bezier segments
/// through the three orbits, with an extra knot pulled in by the curvature at each
/// end so the path bends inwards past the outer orbits.
class OrbitSpline {
 public:
  /// Top, middle, bottom.
  static constexpr std::array<Orbit, 3> kDefaultOrbits{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};
  static constexpr float kDefaultCurvature = 0.2f;

  OrbitSpline();
  /// Orbits in the order top (0), middle (1), bottom (2).
  explicit OrbitSpline(const std::array<Orbit, 3>& orbits, float curvature = kDefaultCurvature);

  const std::array<Orbit, 3>& orbits() const { return orbits_; }
  float curvature() const { return curvature_; }
  /// Replaces the orbits (top, middle, bottom) and recomputes the path.
  void SetOrbits(const std::array<Orbit, 3>& orbits);
  /// Replaces one orbit: 0 top, 1 middle, 2 bottom; throws std::out_of_range otherwise.
  void SetOrbit(int index, Orbit orbit);
  void SetCurvature(float curvature);

  /// The point at vertical value `y` (clamped to [0, 1]) as (up, back), units:
  /// 0 is the bottom orbit, 0.5 the middle, 1 the top. back is negative: the camera
  /// sits behind the target.
  glm::vec2 Evaluate(float y) const;
  /// The camera's offset from the target in world space: the path point (0, up, back)
  /// turned about world up by `headingDegrees` (positive turns +Z towards +X).
  glm::vec3 CameraOffset(float headingDegrees, float y) const;

  /// Knots K0..K4 in the (up, back) plane; K1..K3 are the bottom, middle and top orbit.
  const std::array<glm::vec2, 5>& knots() const { return knots_; }
  /// First Bezier control of each segment i (from Ki to Ki+1).
  const std::array<glm::vec2, 4>& firstControls() const { return control1_; }
  /// Second Bezier control of each segment i.
  const std::array<glm::vec2, 4>& secondControls() const { return control2_; }

 private:
  void Rebuild();

  std::array<Orbit, 3> orbits_;
  float curvature_;
  std::array<glm::vec2, 5> knots_{};
  std::array<glm::vec2, 4> control1_{};
  std::array<glm::vec2, 4> control2_{};
};

}  // namespace engine
