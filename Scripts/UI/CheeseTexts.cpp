#include "Scripts/UI/CheeseTexts.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"

void CheeseTexts::Describe(engine::Schema<CheeseTexts>& s) { s.Inject(&CheeseTexts::gameManager); }

void CheeseTexts::OnEnable() { gameManager->OnGameStateChanged.Subscribe(this, &CheeseTexts::GameStateCheck); }

void CheeseTexts::OnDisable() {
  if (GameManager* hub = gameManager.Get()) hub->OnGameStateChanged.Unsubscribe(this, &CheeseTexts::GameStateCheck);
}

void CheeseTexts::GameStateCheck(GameState state) {
  if (state != GameState::cheese) return;
  if (transform().childCount() == 0) return;
  // A hint waiting for its destruction is still the first child, so a cheese taken
  // meanwhile finds it again and the hints come in child order.
  engine::SceneObject& hint = transform().GetChild(0).gameObject();
  hint.SetActive(true);
  world().Destroy(hint, kHintSeconds);
}

ENGINE_COMPONENT(CheeseTexts);
