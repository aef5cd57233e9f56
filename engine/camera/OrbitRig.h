#pragma once

#include <array>

#include "engine/camera/AxisState.h"
#include "engine/camera/OrbitSpline.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Input;
template <class C>
class Schema;

/// The orbit camera rig: it keeps its own object on a path of three stacked orbits
/// around a follow target and turns it towards a look-at target. The horizontal axis
/// is the heading (degrees about world up), the vertical axis the place between the
/// bottom (0), middle (0.5) and top (1) orbits. Put the camera on the rig's object.
/// The world's CameraRigs moves every enabled rig once per frame, after LateUpdate,
/// on scaled time (see InstallCameraRig).
class OrbitRig : public Component {
 public:
  static void Describe(Schema<OrbitRig>& s);

  /// Top (0), middle (1), bottom (2), units; a change shows at the next rig update.
  std::array<Orbit, 3> orbits = OrbitSpline::kDefaultOrbits;
  float splineCurvature = OrbitSpline::kDefaultCurvature;
  /// The rig stands around this one's position; without it the rig does not move.
  Ref<Transform> follow;
  /// The rig turns towards this one's position; without it the rig does not turn.
  Ref<Transform> lookAt;
  /// Heading: -180..180, wrapping, read from "Mouse X" inverted.
  AxisState xAxis = AxisState::Horizontal();
  /// Between the orbits: 0..1 from 0.5, read from "Mouse Y".
  AxisState yAxis = AxisState::Vertical();

  void OnEnable() override;
  void OnDisable() override;

  /// One rig update: both axes advance by `dt` scaled seconds reading their named
  /// input axes from `input` (nothing moves them while dt is 0), then the object goes
  /// to the follow target's position + the path's offset for the axes and looks at
  /// the look-at target with world up. An unknown input-axis name throws InputError
  /// before anything moves.
  void UpdateRig(float dt, const Input* input);

  /// The path as of the last rig update.
  const OrbitSpline& spline() const { return spline_; }

 private:
  void RefreshSpline();

  OrbitSpline spline_;
};

}  // namespace engine
