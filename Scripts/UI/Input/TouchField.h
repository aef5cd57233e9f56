#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InputManager;
namespace engine {
class OrbitRig;
template <class C>
class Schema;
}  // namespace engine

/// Sits on the orbit camera rig and turns the camera drag the input hub relays into
/// rotation of the rig's heading and vertical position, while it is enabled.
class TouchField : public engine::Component {
 public:
  static constexpr float kSensX = 0.1f;
  static constexpr float kSensY = -0.1f;
  /// The horizontal drag is scaled up by this before its factor: a heading in
  /// degrees moves much further than the 0..1 vertical position.
  static constexpr float kHeadingScale = 200.0f;

  static void Describe(engine::Schema<TouchField>& s);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Turns the rig by one frame's drag `vector` (screen pixels): the heading by
  /// x × 200 × sensX × dt, the vertical position by y × sensY × dt (scaled dt). The
  /// rig's own limits apply at its next update.
  void CameraRotateChanged(glm::vec2 vector);

  /// Factors on the horizontal and vertical drag; fixed, not editor settings.
  float sensX = kSensX;
  float sensY = kSensY;

 private:
  engine::Ref<engine::OrbitRig> freeLook;
  engine::Ref<InputManager> inputManager;
};
