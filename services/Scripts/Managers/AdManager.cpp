#include "services/Scripts/Managers/AdManager.h"

#include "engine/core/Log.h"
#include "engine/platform/AdsManager.h"
#include "engine/platform/AdsMediation.h"

namespace pelko {

AdManager::AdManager(engine::AdsMediation& mediation, engine::Log& log) : mediation_(mediation), log_(log) {}

void AdManager::Init() {
  casManager = GetAdManager();
  ShowBanner();
  log_.Info("Ad manager init");
}

engine::AdsManager* AdManager::GetAdManager() {
  // Whatever the outcome of the network's start-up, readiness alone decides what shows.
  static const auto ignoreInitialisation = [](bool /*success*/) {};
  return &mediation_.BuildManager(ignoreInitialisation);
}

void AdManager::ShowBanner() { casManager->GetAdView(engine::AdSize::AdaptiveBanner).SetActive(true); }

void AdManager::ShowInterstitial() {
  if (casManager && casManager->IsReadyAd(engine::AdType::Interstitial)) {
    casManager->ShowAd(engine::AdType::Interstitial);
  }
  log_.Info("Interstitial show");
}

void AdManager::ShowReward(std::function<void()> rewardShowed) {
  if (casManager && casManager->IsReadyAd(engine::AdType::Rewarded)) {
    if (!rewardedSubscribed_) {
      rewardedSubscribed_ = true;
      casManager->SubscribeRewardedCompleted([self = std::weak_ptr<AdManager*>(self_)] {
        if (auto alive = self.lock()) (*alive)->OnRewardedCompleted();
      });
    }
    // An earlier request still pending is dropped: only this one can be paid now.
    OnReward = std::move(rewardShowed);
    casManager->ShowAd(engine::AdType::Rewarded);
    log_.Info("Reward show");
  }
  log_.Info("Reward show");
}

void AdManager::OnRewardedCompleted() {
  if (!OnReward) return;
  // Taken out before it runs, so a callback never runs twice, even when it fails.
  std::function<void()> reward = std::move(OnReward);
  OnReward = nullptr;
  reward();
}

}  // namespace pelko
