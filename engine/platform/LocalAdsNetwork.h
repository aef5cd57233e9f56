#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/AdsManager.h"
#include "engine/platform/AdsMediation.h"
#include "engine/platform/ReportQueue.h"

namespace engine {

class Log;

/// How the house network behaves; times in real seconds.
struct LocalAdsSettings {
  /// Interstitial and rewarded ads load by themselves after build and after each close.
  bool autoLoad = true;
  float loadSeconds = 1.5f;
  /// How long an interstitial runs before the player may close it.
  float interstitialCloseDelay = 2.f;
  /// How long a rewarded ad must be watched to earn its reward.
  float rewardedSeconds = 5.f;
};

/// The game's own ads network: house advertisements shown as in-game overlays. It
/// only keeps the state (banner up, which ad is on screen, its clock and close
/// button) for a renderer to draw. With autoLoad off it is the scripted network of
/// tests and the automation script: ads become ready, complete and close on command.
class LocalAdsNetwork : public AdsMediation, public AdsManager {
 public:
  using Settings = LocalAdsSettings;

  /// `log` hears failures of report handlers and must outlive the network.
  explicit LocalAdsNetwork(Log& log, Settings settings = {});

  AdsManager& BuildManager(std::function<void(bool success)> onInitialized) override;
  /// Advances the loads and the ad on screen, then delivers the queued reports.
  void Tick(float unscaledDt) override;

  AdView& GetAdView(AdSize size) override;
  /// Banners are views, never "ready": IsReadyAd(Banner) is false.
  bool IsReadyAd(AdType type) const override;
  /// Does nothing for a banner, for an ad that is not ready, or while another ad is
  /// on screen; showing uses up the ad's readiness.
  void ShowAd(AdType type) override;
  void SubscribeRewardedCompleted(std::function<void()> handler) override;

  /// Makes an interstitial or rewarded ad ready now.
  void MakeReady(AdType type);
  /// The rewarded ad on screen reaches its end now; its completion is queued.
  void Complete();
  /// Closes the ad on screen, whatever its clock says; a rewarded ad closed before
  /// its end reports nothing.
  void Close();
  /// The player's close button: closes only when closeAvailable(). Returns whether it did.
  bool PressClose();

  bool built() const { return built_; }
  /// True when a banner view of any size is active.
  bool bannerActive() const;
  /// The full-screen ad on screen now, if any.
  std::optional<AdType> shownAd() const { return shown_; }
  /// Real seconds the ad on screen has been up.
  float shownSeconds() const { return shownSeconds_; }
  /// Whether the player may close the ad on screen: an interstitial once its close
  /// delay has passed; a rewarded ad at any time (closing early forfeits the reward).
  bool closeAvailable() const;
  /// Seconds left before the rewarded ad on screen earns its reward; 0 otherwise.
  float rewardedRemaining() const;
  /// Whether the rewarded ad on screen has reached its end.
  bool rewardedCompleted() const { return rewardedCompleted_; }
  /// The kinds of every ad shown, in order.
  const std::vector<AdType>& shownAds() const { return shownAds_; }
  const Settings& settings() const { return settings_; }

 private:
  class View : public AdView {
   public:
    void SetActive(bool active) override { active_ = active; }
    bool active() const override { return active_; }

   private:
    bool active_ = false;
  };

  struct Slot {
    bool ready = false;
    bool loading = false;
    float loadSeconds = 0;
  };

  Slot* SlotOf(AdType type);
  const Slot* SlotOf(AdType type) const;
  void StartLoading(AdType type);
  void Advance(Slot& slot, float dt);
  void FinishRewarded();

  Settings settings_;
  ReportQueue reports_;
  bool built_ = false;
  View banner_;
  View adaptiveBanner_;
  Slot interstitial_;
  Slot rewarded_;
  std::optional<AdType> shown_;
  float shownSeconds_ = 0;
  bool rewardedCompleted_ = false;
  std::vector<std::function<void()>> rewardedHandlers_;
  std::vector<AdType> shownAds_;
};

}  // namespace engine
