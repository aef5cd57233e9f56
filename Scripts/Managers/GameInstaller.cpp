#include "Scripts/Managers/GameInstaller.h"

#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/InputManager.h"
#include "Scripts/Managers/MoneyManager.h"
#include "engine/core/Container.h"

void GameInstaller::InstallBindings() {
  container().BindInstance(gameManager);
  container().BindInstance(moneyManager);
  container().BindInstance(inputManager);
}

ENGINE_COMPONENT(GameInstaller);
