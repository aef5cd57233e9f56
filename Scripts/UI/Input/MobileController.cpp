/*
 * Switches the on-screen controls by game state while the component is enabled: OnEnable
 * subscribes GameStateCheck to the hub and OnDisable removes it.
 */
#include "Scripts/UI/Input/MobileController.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"

void MobileController::Describe(engine::Schema<MobileController>& s) {
  s.Field("ui", &MobileController::ui).Inject(&MobileController::gameManager);
}

void MobileController::OnEnable() {
  gameManager->OnGameStateChanged.Subscribe(this, &MobileController::GameStateCheck);
}

void MobileController::OnDisable() {
  gameManager->OnGameStateChanged.Unsubscribe(this, &MobileController::GameStateCheck);
}

void MobileController::GameStateCheck(GameState state) {
  switch (state) {
    case GameState::lose:
    case GameState::pauseGame:
      ui->SetActive(false);
      break;
    case GameState::continueGame:
      ui->SetActive(true);
      break;
    // States such as cheese or boostBox end up here, so the controls keep the visibility that the
    // last lose, pauseGame or continueGame gave them.
    default:
      break;
  }
}

ENGINE_COMPONENT(MobileController);
