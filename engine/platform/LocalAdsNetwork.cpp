/*
 * Simulates an ads network with two loading slots and at most one ad on screen. A slot goes from
 * loading to ready, ShowAd uses the readiness up, and Close starts the next load. Tick moves the
 * clocks, while MakeReady, Complete and Close force the same steps by hand. Listeners are not
 * called directly: their calls are posted to reports_ and run when Tick delivers them.
 */
#include "engine/platform/LocalAdsNetwork.h"

#include <algorithm>

namespace engine {

LocalAdsNetwork::LocalAdsNetwork(Log& log, Settings settings) : settings_(settings), reports_(log) {}

AdsManager& LocalAdsNetwork::BuildManager(std::function<void(bool success)> onInitialized) {
  // Loading starts on the first call only, but each call's listener still gets its own report.
  if (!built_) {
    built_ = true;
    StartLoading(AdType::Interstitial);
    StartLoading(AdType::Rewarded);
  }
  reports_.Post("the ads initialisation listener", [listener = std::move(onInitialized)] {
    if (listener) listener(true);
  });
  return *this;
}

void LocalAdsNetwork::Tick(float unscaledDt) {
  // A negative step counts as zero, so no clock runs backwards.
  float dt = std::max(unscaledDt, 0.0f);
  Advance(interstitial_, dt);
  Advance(rewarded_, dt);
  if (shown_) {
    shownSeconds_ += dt;
    if (*shown_ == AdType::Rewarded && !rewardedCompleted_ && shownSeconds_ >= settings_.rewardedSeconds) {
      FinishRewarded();
    }
  }
  // Delivered last, so a rewarded ad that reaches its end in this step is reported in the same
  // Tick.
  reports_.Deliver();
}

AdView& LocalAdsNetwork::GetAdView(AdSize size) {
  return size == AdSize::AdaptiveBanner ? static_cast<AdView&>(adaptiveBanner_) : banner_;
}

bool LocalAdsNetwork::IsReadyAd(AdType type) const {
  const Slot* slot = SlotOf(type);
  return slot && slot->ready;
}

void LocalAdsNetwork::ShowAd(AdType type) {
  Slot* slot = SlotOf(type);
  if (!slot || !slot->ready || shown_) return;
  slot->ready = false;
  shown_ = type;
  shownSeconds_ = 0;
  rewardedCompleted_ = false;
  shownAds_.push_back(type);
}

void LocalAdsNetwork::SubscribeRewardedCompleted(std::function<void()> handler) {
  rewardedHandlers_.push_back(std::move(handler));
}

void LocalAdsNetwork::MakeReady(AdType type) {
  if (Slot* slot = SlotOf(type)) {
    slot->ready = true;
    slot->loading = false;
  }
}

void LocalAdsNetwork::Complete() {
  if (shown_ == AdType::Rewarded && !rewardedCompleted_) FinishRewarded();
}

void LocalAdsNetwork::Close() {
  if (!shown_) return;
  // Copied first because the reset empties shown_, and the next load needs the type.
  AdType closed = *shown_;
  shown_.reset();
  shownSeconds_ = 0;
  rewardedCompleted_ = false;
  StartLoading(closed);
}

bool LocalAdsNetwork::PressClose() {
  if (!closeAvailable()) return false;
  Close();
  return true;
}

bool LocalAdsNetwork::bannerActive() const { return banner_.active() || adaptiveBanner_.active(); }

bool LocalAdsNetwork::closeAvailable() const {
  if (!shown_) return false;
  if (*shown_ == AdType::Interstitial) return shownSeconds_ >= settings_.interstitialCloseDelay;
  return true;
}

float LocalAdsNetwork::rewardedRemaining() const {
  if (shown_ != AdType::Rewarded) return 0;
  return std::max(settings_.rewardedSeconds - shownSeconds_, 0.0f);
}

LocalAdsNetwork::Slot* LocalAdsNetwork::SlotOf(AdType type) {
  // Dropping const is sound here because this overload runs on a non-const object.
  return const_cast<Slot*>(static_cast<const LocalAdsNetwork&>(*this).SlotOf(type));
}

const LocalAdsNetwork::Slot* LocalAdsNetwork::SlotOf(AdType type) const {
  switch (type) {
    case AdType::Interstitial: return &interstitial_;
    case AdType::Rewarded: return &rewarded_;
    case AdType::Banner: return nullptr;
  }
  return nullptr;
}

void LocalAdsNetwork::StartLoading(AdType type) {
  Slot* slot = SlotOf(type);
  // A slot made ready by hand while its ad was on screen stays ready and starts no new load.
  if (!slot || !settings_.autoLoad || slot->ready) return;
  slot->loading = true;
  slot->loadSeconds = 0;
}

void LocalAdsNetwork::Advance(Slot& slot, float dt) {
  if (!slot.loading) return;
  slot.loadSeconds += dt;
  // With loadSeconds at 1.5 and steps of 0.5, the slot turns ready on the third step.
  if (slot.loadSeconds >= settings_.loadSeconds) {
    slot.loading = false;
    slot.ready = true;
  }
}

void LocalAdsNetwork::FinishRewarded() {
  // Set before posting, so neither Tick nor Complete can report the same showing twice.
  rewardedCompleted_ = true;
  // One report per handler, so a handler that throws does not keep the others from hearing.
  for (const std::function<void()>& handler : rewardedHandlers_) {
    // The handler is captured by copy, so a queued report does not depend on rewardedHandlers_
    // staying unchanged.
    reports_.Post("a rewarded-completion handler", [handler] {
      if (handler) handler();
    });
  }
}

}  // namespace engine
