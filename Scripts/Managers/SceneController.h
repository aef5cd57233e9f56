#pragma once

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

class GameManager;

/// Turns startGame into the level and restartGame into the main menu.
class SceneController : public engine::Component {
 public:
  static constexpr int kMenuScene = 0;
  static constexpr int kLevelScene = 1;

  static void Describe(engine::Schema<SceneController>& s);

  void OnEnable() override;
  void OnDisable() override;
  void GameStateCheck(GameState state);

 private:
  engine::Ref<GameManager> gameManager;
};
