/*
 * Shows and hides the pause panel in answer to game states broadcast by the game manager,
 * listening while the component is enabled.
 */
#include "Scripts/UI/PauseMenu.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"

void PauseMenu::Awake() { ui->SetActive(false); }

void PauseMenu::OnEnable() { gameManager->OnGameStateChanged.Subscribe(this, &PauseMenu::GameStateCheck); }

void PauseMenu::OnDisable() { gameManager->OnGameStateChanged.Unsubscribe(this, &PauseMenu::GameStateCheck); }

void PauseMenu::GameStateCheck(GameState state) {
  switch (state) {
    case GameState::continueGame:
      ui->SetActive(false);
      // Pausing leaves the time scale untouched here, but resuming sets it to 1 whatever it was,
      // even if another listener had stopped time.
      world().SetTimeScale(1.0f);
      break;
    case GameState::pauseGame:
      ui->SetActive(true);
      break;
    default:
      break;
  }
}

void PauseMenu::Describe(engine::Schema<PauseMenu>& s) {
  s.Field("ui", &PauseMenu::ui).Inject(&PauseMenu::gameManager);
}

ENGINE_COMPONENT(PauseMenu);
