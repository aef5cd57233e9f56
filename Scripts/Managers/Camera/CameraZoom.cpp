/*
 * Scales the orbit rig's heights and radii from the value of one zoom axis. Start copies the rig's
 * orbits, and each Update reads the axis and writes scaled copies back to the rig. Zoom states
 * raised by the game manager tween that same axis value, so wheel and state changes meet in one
 * number.
 */
#include "Scripts/Managers/Camera/CameraZoom.h"

#include <algorithm>

#include "Scripts/Managers/GameManager.h"
#include "engine/camera/CameraFieldIO.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"

void CameraZoom::Describe(engine::Schema<CameraZoom>& s) {
  s.Field("minZoom", &CameraZoom::minZoom)
      .Field("maxZoom", &CameraZoom::maxZoom)
      .Field("zAxis", &CameraZoom::zAxis)
      .Inject(&CameraZoom::gameManager);
}

void CameraZoom::OnEnable() { gameManager->OnPlayerStateChanged.Subscribe(this, &CameraZoom::PlayerStateCheck); }

void CameraZoom::OnDisable() {
  // The manager may already be gone when this runs, so the reference is tested before use.
  if (GameManager* hub = gameManager.Get()) hub->OnPlayerStateChanged.Unsubscribe(this, &CameraZoom::PlayerStateCheck);
}

void CameraZoom::Start() {
  freeLookCam = gameObject().GetComponentInChildren<engine::OrbitRig>();
  if (!freeLookCam) return;
  originalOrbits.assign(freeLookCam->orbits.begin(), freeLookCam->orbits.end());
}

void CameraZoom::Update() { ZoomStep(); }

void CameraZoom::ZoomStep() {
  // Empty when Start found no rig, so this test also guards the use of freeLookCam below.
  if (originalOrbits.empty()) return;
  zAxis.Update(world().time().deltaTime, world().Find<engine::Input>());
  // With the default limits 0.5 and 1, a zoom value of 0.25 gives 0.5 + 0.5 * 0.25 = 0.625. The
  // clamp keeps the factor between the limits even if a tween carries the value past 0 or 1.
  const float f = minZoom + (maxZoom - minZoom) * std::clamp(zAxis.value, 0.0f, 1.0f);
  auto& orbits = freeLookCam->orbits;
  for (std::size_t i = 0; i < originalOrbits.size(); ++i) {
    // Scales from the stored originals; scaling the rig's current orbits would compound the factor
    // frame after frame.
    orbits.at(i).height = originalOrbits[i].height * f;
    orbits.at(i).radius = originalOrbits[i].radius * f;
  }
}

void CameraZoom::PlayerStateCheck(PlayerState state) {
  switch (state) {
    case PlayerState::zoomOut:
      ZoomOut();
      break;
    case PlayerState::zoomIn:
      ZoomIn();
      break;
    case PlayerState::jump:
    case PlayerState::boxSwitch:
      break;
  }
}

void CameraZoom::ZoomIn() { ZoomBy(-kZoomStep); }

void CameraZoom::ZoomOut() { ZoomBy(kZoomStep); }

void CameraZoom::ZoomBy(float change) {
  // The running tween is stopped first, or two tweens would write the same value. The new goal
  // counts from the value reached so far: a second zoom-out at 0.1 ends at 0.35, not 0.5.
  zoom.Kill();
  auto self = engine::RefTo(*this);
  zoom = world()
             .Get<engine::TweenManager>()
             .To([self] { return self ? self->zAxis.value : 0.0f; },
                 [self](float value) {
                   if (self) self->zAxis.value = value;
                 },
                 zAxis.value + change, kZoomDuration)
             .SetTarget(life());
}

ENGINE_COMPONENT(CameraZoom);
