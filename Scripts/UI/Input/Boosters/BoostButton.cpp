#include "Scripts/UI/Input/Boosters/BoostButton.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void BoostButton::Awake() {
  button = gameObject().GetComponent<engine::Button>();
  button->onClick.AddListener(*this, [this] { OnClick(); });
  ResetTimer();
}

void BoostButton::Update() { TimerStep(); }

void BoostButton::OnClick() {
  // Each click is a request of its own; the facade decides whether its reward comes.
  sdk->AdManager().ShowReward([self = engine::RefTo(*this)] {
    if (self) self->AdRewarded();
  });
}

void BoostButton::AdRewarded() {
  BoosterLogic();
  timerImage->SetEnabled(true);
  launchBoost = true;
  timerText->SetEnabled(true);
  button->interactable = false;
  adsIcon->SetActive(false);
}

void BoostButton::ResetTimer() {
  launchBoost = false;
  currentTimer = timerStartValue;
  timerImage->SetFillAmount(1.0f);
  timerImage->SetEnabled(false);
  timerText->SetEnabled(false);
  button->interactable = true;
  adsIcon->SetActive(true);
}

void BoostButton::BoosterLogic() {}

void BoostButton::TimerStep() {
  if (!launchBoost) return;
  currentTimer -= world().time().deltaTime;
  // Written before the end test: in the last frame they are shown and hidden at once.
  timerText->SetText(FormatSeconds(currentTimer));
  timerImage->SetFillAmount(currentTimer / timerStartValue);
  if (currentTimer <= 0.0f) {
    ResetTimer();
    BoosterLogic();
  }
}

std::string BoostButton::FormatSeconds(float seconds) {
  if (std::isnan(seconds)) return "NaN";
  double whole = std::round(static_cast<double>(seconds));
  // The last frame's small negative remainder reads 0, not -0.
  if (whole == 0.0) whole = 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}
