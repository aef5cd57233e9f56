#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {
class AdsManager;
class AdsMediation;
class Log;
}  // namespace engine

namespace pelko {

/// The only door to the ads mediation service: builds its manager, puts up the
/// banner, and shows interstitial and rewarded advertisements. A rewarded request's
/// callback runs at most once, and only when that request's own advertisement
/// reports completion. A plain object owned by the services facade.
class AdManager {
 public:
  AdManager(engine::AdsMediation& mediation, engine::Log& log);

  /// Builds the mediation manager and shows the banner.
  void Init();
  /// Shows an interstitial if one is ready.
  void ShowInterstitial();
  /// Shows a rewarded advertisement if one is ready; `rewardShowed` runs when it
  /// completes. With none ready the callback is dropped and never runs.
  void ShowReward(std::function<void()> rewardShowed);

 private:
  engine::AdsManager* GetAdManager();
  void ShowBanner();
  void OnRewardedCompleted();

  engine::AdsMediation& mediation_;
  engine::Log& log_;
  engine::AdsManager* casManager = nullptr;
  // The pending rewarded request's callback: at most one listener.
  std::function<void()> OnReward;
  bool rewardedSubscribed_ = false;
  // The mediation service outlives this facade: its handler reaches us through this.
  std::shared_ptr<AdManager*> self_ = std::make_shared<AdManager*>(this);
};

}  // namespace pelko
