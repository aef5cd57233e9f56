/*
 * Advances the two axes, refreshes the path when its settings have been edited, then places and
 * turns the rig's object. Enabling enters the rig in the world's CameraRigs and disabling takes it
 * out.
 */
#include "engine/camera/OrbitRig.h"

#include "engine/camera/CameraFieldIO.h"
#include "engine/camera/CameraRigs.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"

namespace engine {

void OrbitRig::Describe(Schema<OrbitRig>& s) {
  s.Field("orbits", &OrbitRig::orbits)
      .Field("splineCurvature", &OrbitRig::splineCurvature)
      .Field("follow", &OrbitRig::follow)
      .Field("lookAt", &OrbitRig::lookAt)
      .Field("xAxis", &OrbitRig::xAxis)
      .Field("yAxis", &OrbitRig::yAxis);
}

void OrbitRig::OnEnable() { CameraRigs::In(world()).Add(*this); }

void OrbitRig::OnDisable() { CameraRigs::In(world()).Remove(*this); }

void OrbitRig::UpdateRig(float dt, const Input* input) {
  // Both axes read their input before either moves, so a bad axis name leaves the
  // rig as it was.
  AxisState x = xAxis;
  AxisState y = yAxis;
  x.Update(dt, input);
  y.Update(dt, input);
  xAxis = x;
  yAxis = y;

  // Has to precede CameraOffset, or an edit to the orbits would show one update late.
  RefreshSpline();
  Transform& self = transform();
  if (Transform* target = follow.Get()) {
    self.SetPosition(target->position() + spline_.CameraOffset(xAxis.value, yAxis.value));
  }
  // Aiming comes after the move so that the direction is taken from the new position.
  if (Transform* target = lookAt.Get()) self.LookAt(target->position(), glm::vec3(0.0f, 1.0f, 0.0f));
}

void OrbitRig::RefreshSpline() {
  const auto& current = spline_.orbits();
  // Compares with the copy the spline was built from, so the solve in OrbitSpline is not repeated
  // while the settings stay the same.
  bool changed = spline_.curvature() != splineCurvature;
  for (std::size_t i = 0; i < orbits.size() && !changed; ++i) {
    changed = current[i].height != orbits[i].height || current[i].radius != orbits[i].radius;
  }
  if (changed) spline_ = OrbitSpline(orbits, splineCurvature);
}

ENGINE_COMPONENT(OrbitRig);

}  // namespace engine
