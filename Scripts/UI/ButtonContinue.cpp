/*
 * Turns a click into two ordered steps: the time scale goes back to 1, then continueGame is
 * raised, so the state change is announced with time already running.
 */
#include "Scripts/UI/ButtonContinue.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

void ButtonContinue::Start() {
  button = gameObject().GetComponent<engine::Button>();
  button->onClick.AddListener(*this, [this] { OnClick(); });
}

void ButtonContinue::OnClick() {
  world().SetTimeScale(1.0f);
  gameManager->UpdateGameState(GameState::continueGame);
}

void ButtonContinue::Describe(engine::Schema<ButtonContinue>& s) { s.Inject(&ButtonContinue::gameManager); }

ENGINE_COMPONENT(ButtonContinue);
