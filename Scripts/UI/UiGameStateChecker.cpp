#include "Scripts/UI/UiGameStateChecker.h"

#include "Scripts/Managers/GameManager.h"

void UiGameStateChecker::OnEnable() {
  // Through the virtual slot, so the most-derived counter is the one that hears.
  gameManager->OnGameStateChanged.Subscribe(this, &UiGameStateChecker::GameStateChecker);
}

void UiGameStateChecker::OnDisable() {
  // The hub may already be gone when the whole game shuts down.
  if (GameManager* hub = gameManager.Get()) {
    hub->OnGameStateChanged.Unsubscribe(this, &UiGameStateChecker::GameStateChecker);
  }
}

void UiGameStateChecker::GameStateChecker(GameState) {}
