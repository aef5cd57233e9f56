/*
 * Carries one click through three steps: OnClick requests a rewarded ad, the reward calls
 * AdRewarded, and the end of the shrink tween calls OnShrunk. The ad and tween callbacks hold a
 * Ref to the button and test it, because the button may be gone by the time they run. Start has to
 * run before Update, which builds each frame's scale from startScale.
 */
#include "Scripts/UI/ButtonAdRevive.h"

#include <cmath>

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void ButtonAdRevive::Start() {
  button = gameObject().GetComponent<engine::Button>();
  button->onClick.AddListener(*this, [this] { OnClick(); });
  startScale = transform().localScale();
}

void ButtonAdRevive::Update() {
  // Real time, so the button keeps drawing the eye while the lose panel stops the game.
  value += kPhaseRate * world().time().unscaledDeltaTime;
  // Sine on x and cosine on y keep the axes a quarter cycle apart, so one is at its starting size
  // while the other is at an extreme: at value 0 the offsets are 0 and +0.05.
  transform().SetLocalScale({startScale.x + kWobbleAmplitude * std::sin(value),
                             startScale.y + kWobbleAmplitude * std::cos(value), 1.0f});
}

void ButtonAdRevive::OnClick() {
  sdk->AdManager().ShowReward([self = engine::RefTo(*this)] {
    if (self) self->AdRewarded();
  });
}

void ButtonAdRevive::AdRewarded() {
  gameManager->UpdateGameState(GameState::resetPositionRat);
  gameManager->UpdateGameState(GameState::continueGame);
  engine::TransformTweens(world().Get<engine::TweenManager>())
      .Scale(transform(), glm::vec3(0.0f), kShrinkSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self = engine::RefTo(*this)] {
        if (self) self->OnShrunk();
      });
}

void ButtonAdRevive::OnShrunk() {
  gameManager->UpdateGameState(GameState::continueGame);
  world().Destroy(gameObject());
}

void ButtonAdRevive::Describe(engine::Schema<ButtonAdRevive>& s) {
  s.Inject(&ButtonAdRevive::sdk).Inject(&ButtonAdRevive::gameManager);
}

ENGINE_COMPONENT(ButtonAdRevive);
