#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Transform;
template <class C>
class Schema;
}  // namespace engine
namespace pelko {
class PelkoSdk;
}
class GameManager;

/// The main menu's start button: starts the game (the level loads) and reports the
/// press to analytics; an arrow beside it swings back and forth to point at it.
class ButtonStart : public engine::Component {
 public:
  static void Describe(engine::Schema<ButtonStart>& s);

  /// How far the arrow travels to its right, local units, and how long each way takes
  /// in scaled seconds.
  static constexpr float kArrowTravel = 100.0f;
  static constexpr float kArrowLegSeconds = 1.0f;

  void Awake() override;

 private:
  void OnClick();
  void AnimateArrow();

  engine::Ref<engine::Button> button;
  engine::Ref<GameManager> gameManager;
  engine::Ref<pelko::PelkoSdk> sdk;
  engine::Ref<engine::Transform> arrow;
};
