#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InputHandler;
namespace engine {
class OrbitRig;
template <class C>
class Schema;
}  // namespace engine

/// Lets the mouse turn the orbit rig on its object only while a pointer is held on
/// the touch area: the rig's axes read "Mouse X" and "Mouse Y" then, and nothing
/// otherwise.
class CameraControl : public engine::Component {
 public:
  static void Describe(engine::Schema<CameraControl>& s);

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::OrbitRig> freeLook;
  engine::Ref<InputHandler> inputHandler;
};
