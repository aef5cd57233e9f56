#pragma once

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"

namespace engine {
template <class C>
class Schema;
}
class GameManager;

/// The pause panel: shows on `pauseGame` (time keeps running) and hides on
/// `continueGame`, which also sets the time scale back to 1.
class PauseMenu : public engine::Component {
 public:
  static void Describe(engine::Schema<PauseMenu>& s);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The hub's broadcast.
  void GameStateCheck(GameState state);

 private:
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::SceneObject> ui;
};
