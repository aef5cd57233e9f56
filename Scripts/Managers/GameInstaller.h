/*
 * Declares an installer whose references are exposed as scene fields by Describe and then bound by
 * InstallBindings. Another manager needs an entry in all three places: a member, a Field line and
 * a binding.
 */
#pragma once

#include "engine/core/Installer.h"
#include "engine/core/Schema.h"

// Forward declarations are enough here, since the class holds the managers only through
// references.
class FxManager;
class GameManager;
class InputManager;
class MoneyManager;
class SoundManager;

/// Binds the game-wide managers, each to its one instance in the project scene.
class GameInstaller : public engine::Installer {
 public:
  static void Describe(engine::Schema<GameInstaller>& s) {
    s.Field("gameManager", &GameInstaller::gameManager)
        .Field("soundManager", &GameInstaller::soundManager)
        .Field("fxManager", &GameInstaller::fxManager)
        .Field("moneyManager", &GameInstaller::moneyManager)
        .Field("inputManager", &GameInstaller::inputManager);
  }

  void InstallBindings() override;

 private:
  engine::Ref<GameManager> gameManager;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<FxManager> fxManager;
  engine::Ref<MoneyManager> moneyManager;
  engine::Ref<InputManager> inputManager;
};
