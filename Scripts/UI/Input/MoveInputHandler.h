#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InputManager;
namespace engine {
class Joystick;
class SceneObject;
template <class C>
class Schema;
}  // namespace engine

/// The move source: each frame it hands exactly one move vector to the input hub, the
/// keyboard axes when any key is held, else the on-screen joystick (zero included).
class MoveInputHandler : public engine::Component {
 public:
  static constexpr const char* kHorizontalAxis = "Horizontal";
  static constexpr const char* kVerticalAxis = "Vertical";

  static void Describe(engine::Schema<MoveInputHandler>& s);

  void Awake() override;
  void Update() override;

  /// The on-screen stick; its direction is zero while it is not touched.
  engine::Ref<engine::Joystick> joystick;
  /// The movement hint for keyboard players: hidden when created and at the first key.
  engine::Ref<engine::SceneObject> tutorialMovePC;

 private:
  engine::Ref<InputManager> inputManager;
};
