/*
 * On a click, sets the time scale to 1, raises restartGame and then asks for an interstitial, so
 * the restart is requested whether or not an ad appears. It needs a Button on its own object.
 */
#include "Scripts/UI/ButtonRetry.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void ButtonRetry::Start() {
  button = gameObject().GetComponent<engine::Button>();
  button->onClick.AddListener(*this, [this] { OnClick(); });
}

void ButtonRetry::OnClick() {
  world().SetTimeScale(1.0f);
  gameManager->UpdateGameState(GameState::restartGame);
  sdk->AdManager().ShowInterstitial();
}

void ButtonRetry::Describe(engine::Schema<ButtonRetry>& s) {
  s.Inject(&ButtonRetry::gameManager).Inject(&ButtonRetry::sdk);
}

ENGINE_COMPONENT(ButtonRetry);
