#pragma once

#include <functional>

#include "engine/platform/AdType.h"
#include "engine/platform/AdView.h"

namespace engine {

/// The built mediation manager: banners, readiness and showing of full-screen ads.
class AdsManager {
 public:
  virtual ~AdsManager() = default;

  /// The banner view of a size; owned by the manager and valid as long as it lives.
  virtual AdView& GetAdView(AdSize size) = 0;
  /// True only if an ad of that kind can be shown now.
  virtual bool IsReadyAd(AdType type) const = 0;
  /// Shows a ready interstitial or rewarded ad full screen; does nothing otherwise.
  virtual void ShowAd(AdType type) = 0;
  /// Handlers run on the main thread, from the network's Tick, each time a shown
  /// rewarded ad reports completion. Subscribing twice adds two handlers.
  virtual void SubscribeRewardedCompleted(std::function<void()> handler) = 0;
};

}  // namespace engine
