#include "Scripts/UI/LoseMenu.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"

void LoseMenu::Awake() {
  ui->SetActive(false);
  retryButton->SetActive(false);
}

void LoseMenu::OnEnable() { gameManager->OnGameStateChanged.Subscribe(this, &LoseMenu::GameStateCheck); }

void LoseMenu::OnDisable() { gameManager->OnGameStateChanged.Unsubscribe(this, &LoseMenu::GameStateCheck); }

void LoseMenu::GameStateCheck(GameState state) {
  switch (state) {
    case GameState::continueGame:
      ui->SetActive(false);
      world().SetTimeScale(1.0f);
      break;
    case GameState::lose:
      ui->SetActive(true);
      // Only the button's own flag counts: inside a hidden panel it may be set already
      // from an earlier loss, and then it shows with the panel.
      if (!retryButton->activeSelf()) StartCoroutine(RetryButtonEnabler());
      world().SetTimeScale(0.0f);
      break;
    default:
      break;
  }
}

engine::Task<> LoseMenu::RetryButtonEnabler() {
  co_await engine::WaitForSecondsRealtime(kRetryDelaySeconds);
  retryButton->SetActive(true);
}

void LoseMenu::Describe(engine::Schema<LoseMenu>& s) {
  s.Field("ui", &LoseMenu::ui).Field("retryButton", &LoseMenu::retryButton).Inject(&LoseMenu::gameManager);
}

ENGINE_COMPONENT(LoseMenu);
