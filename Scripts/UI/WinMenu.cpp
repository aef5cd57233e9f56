/*
 * Shows the win panel when the game manager broadcasts the chapter's win, listening while the
 * component is enabled.
 */
#include "Scripts/UI/WinMenu.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"

void WinMenu::Awake() { ui->SetActive(false); }

void WinMenu::OnEnable() { gameManager->OnGameStateChanged.Subscribe(this, &WinMenu::GameStateCheck); }

void WinMenu::OnDisable() { gameManager->OnGameStateChanged.Unsubscribe(this, &WinMenu::GameStateCheck); }

void WinMenu::GameStateCheck(GameState state) {
  // No state hides the panel again, and a repeated win just sets it active once more.
  if (state == GameState::win_one_chapter) ui->SetActive(true);
}

void WinMenu::Describe(engine::Schema<WinMenu>& s) { s.Field("ui", &WinMenu::ui).Inject(&WinMenu::gameManager); }

ENGINE_COMPONENT(WinMenu);
