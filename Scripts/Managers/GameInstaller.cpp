/*
 * Hands the five manager references to the container, so that components which inject a manager
 * type receive these instances. The references must be set before InstallBindings runs.
 */
#include "Scripts/Managers/GameInstaller.h"

#include "Scripts/Managers/FxManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/InputManager.h"
#include "Scripts/Managers/MoneyManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "engine/core/Container.h"

void GameInstaller::InstallBindings() {
  container().BindInstance(gameManager);
  container().BindInstance(soundManager);
  container().BindInstance(fxManager);
  container().BindInstance(moneyManager);
  container().BindInstance(inputManager);
}

ENGINE_COMPONENT(GameInstaller);
