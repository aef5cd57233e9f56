#pragma once

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;
namespace engine {
class SceneObject;
template <class C>
class Schema;
}  // namespace engine

/// Shows and hides the on-screen controls as the game is lost, paused and continued.
class MobileController : public engine::Component {
 public:
  static void Describe(engine::Schema<MobileController>& s);

  void OnEnable() override;
  void OnDisable() override;

  /// lose and pauseGame hide `ui`, continueGame shows it; other states leave it.
  void GameStateCheck(GameState state);

  /// The object holding the on-screen controls; not this component's own object, or
  /// hiding it would stop this component listening.
  engine::Ref<engine::SceneObject> ui;

 private:
  engine::Ref<GameManager> gameManager;
};
