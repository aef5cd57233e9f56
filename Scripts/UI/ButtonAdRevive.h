#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
template <class C>
class Schema;
}  // namespace engine
namespace pelko {
class PelkoSdk;
}
class GameManager;

/// The revive button of the lose screen: it wobbles on real time, and a rewarded
/// advertisement watched to its reward sends the rat home, resumes the game and
/// shrinks the button away, so a level load allows one revive.
class ButtonAdRevive : public engine::Component {
 public:
  static void Describe(engine::Schema<ButtonAdRevive>& s);

  /// Wobble phase rate, radians per real second.
  static constexpr float kPhaseRate = 5.0f;
  /// How far the x and y scales swing around their starting values.
  static constexpr float kWobbleAmplitude = 0.05f;
  /// Scaled seconds the button takes to shrink away after a reward.
  static constexpr float kShrinkSeconds = 0.25f;

  void Start() override;
  void Update() override;

  /// The reward callback: the rat goes home, play resumes, the button shrinks and,
  /// once it has, resumes play once more and destroys its object.
  void AdRewarded();

 private:
  void OnClick();
  void OnShrunk();

  engine::Ref<pelko::PelkoSdk> sdk;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Button> button;
  float value = 0.0f;
  glm::vec3 startScale{1.0f};
};
