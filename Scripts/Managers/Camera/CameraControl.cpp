#include "Scripts/Managers/Camera/CameraControl.h"

#include "Scripts/UI/Input/InputHandler.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"

void CameraControl::Describe(engine::Schema<CameraControl>& s) { s.Inject(&CameraControl::inputHandler); }

void CameraControl::Awake() { freeLook = gameObject().GetComponent<engine::OrbitRig>(); }

void CameraControl::Update() {
  if (inputHandler->onDown) {
    freeLook->xAxis.SetName("Mouse X");
    freeLook->yAxis.SetName("Mouse Y");
    return;
  }
  // Clearing a name keeps the last input read: zero it, or the rig would go on
  // turning after the pointer was let go.
  freeLook->xAxis.SetName("");
  freeLook->yAxis.SetName("");
  freeLook->xAxis.inputAxisValue = 0.0f;
  freeLook->yAxis.inputAxisValue = 0.0f;
}

ENGINE_COMPONENT(CameraControl);
