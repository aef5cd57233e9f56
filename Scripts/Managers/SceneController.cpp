/*
 * Loads scenes in answer to two game states and ignores the rest. It listens only while enabled,
 * so a state raised at another time loads nothing.
 */
#include "Scripts/Managers/SceneController.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/World.h"

void SceneController::OnEnable() { gameManager->OnGameStateChanged.Subscribe(this, &SceneController::GameStateCheck); }

void SceneController::OnDisable() {
  gameManager->OnGameStateChanged.Unsubscribe(this, &SceneController::GameStateCheck);
}

void SceneController::GameStateCheck(GameState state) {
  switch (state) {
    case GameState::startGame:
      world().LoadScene(kLevelScene);
      break;
    case GameState::restartGame:
      // Normal speed is set before the menu loads, so that a slowed or stopped clock does not
      // carry over into it.
      world().SetTimeScale(1.0f);
      world().LoadScene(kMenuScene);
      break;
    default:
      break;
  }
}

void SceneController::Describe(engine::Schema<SceneController>& s) {
  s.Inject(&SceneController::gameManager);
}

ENGINE_COMPONENT(SceneController);
