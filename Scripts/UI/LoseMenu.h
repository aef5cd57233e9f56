#pragma once

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {
template <class C>
class Schema;
}
class GameManager;

/// The lose panel: shows on `lose` and stops time, offers the retry button two seconds
/// of real time later, and hides again (with time running) on `continueGame`.
class LoseMenu : public engine::Component {
 public:
  static void Describe(engine::Schema<LoseMenu>& s);
  /// Real seconds between a loss and the retry button showing.
  static constexpr float kRetryDelaySeconds = 2.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The hub's broadcast: `lose` opens the panel, `continueGame` closes it.
  void GameStateCheck(GameState state);
  /// Waits kRetryDelaySeconds of real time on this component's object, then shows the
  /// retry button; hiding the panel does not stop it.
  engine::Task<> RetryButtonEnabler();

 private:
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::SceneObject> ui;
  engine::Ref<engine::SceneObject> retryButton;
};
