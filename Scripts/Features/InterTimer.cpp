#include "Scripts/Features/InterTimer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void InterTimer::Awake() { ui->SetActive(false); }

void InterTimer::Update() {
  // The test comes before the addition: the countdown starts on the first frame that
  // finds the period already accumulated, and the timer keeps counting during it.
  if (timer < kPeriodSeconds) {
    timer += world().time().deltaTime;
    return;
  }
  timer = 0.0f;
  ui->SetActive(true);
  TimerLaunch();
}

void InterTimer::TimerLaunch() { RunAsync(Countdown()); }

engine::Task<> InterTimer::Countdown() {
  timerText->SetText("2");
  co_await engine::Delay(kDigitSeconds);
  timerText->SetText("1");
  co_await engine::Delay(kDigitSeconds);
  sdk->AdManager().ShowInterstitial();
  ui->SetActive(false);
}

void InterTimer::Describe(engine::Schema<InterTimer>& s) {
  s.Field("ui", &InterTimer::ui).Field("timerText", &InterTimer::timerText).Inject(&InterTimer::sdk);
}

ENGINE_COMPONENT(InterTimer);
