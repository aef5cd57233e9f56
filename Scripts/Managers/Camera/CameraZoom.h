#pragma once

#include <vector>

#include "Scripts/Managers/GameState.h"
#include "engine/camera/AxisState.h"
#include "engine/camera/OrbitSpline.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

class GameManager;
namespace engine {
class OrbitRig;
template <class C>
class Schema;
}  // namespace engine

/// Zooms the orbit rig by scaling all its orbits by one factor. The factor follows a
/// zoom axis that the mouse wheel moves and that the zoom-in and zoom-out player
/// states tween by a quarter of its range.
class CameraZoom : public engine::Component {
 public:
  static void Describe(engine::Schema<CameraZoom>& s);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  static constexpr float kZoomStep = 0.25f;
  static constexpr float kZoomDuration = 0.25f;

 private:
  void PlayerStateCheck(PlayerState state);
  void ZoomIn();
  void ZoomOut();
  void ZoomBy(float change);
  void ZoomStep();

  engine::Ref<engine::OrbitRig> freeLookCam;
  /// The rig's orbits as the scene set them; empty until a rig is found.
  std::vector<engine::Orbit> originalOrbits;

 public:
  /// Scale factor at zoom value 0 (editor range 0.01 to 1).
  float minZoom = 0.5f;
  /// Scale factor at zoom value 1 (editor range 1 to 5).
  float maxZoom = 1.0f;
  /// The zoom axis; its value is the zoom value.
  engine::AxisState zAxis = engine::AxisState::Zoom();

 private:
  engine::Ref<GameManager> gameManager;
  engine::TweenHandle zoom;
};
