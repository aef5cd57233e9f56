#pragma once

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"

namespace engine {
template <class C>
class Schema;
}
class GameManager;

/// The win panel: shows when the chapter is won and stays for the rest of the scene.
class WinMenu : public engine::Component {
 public:
  static void Describe(engine::Schema<WinMenu>& s);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The hub's broadcast: `win_one_chapter` shows the panel; time is left alone.
  void GameStateCheck(GameState state);

 private:
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::SceneObject> ui;
};
