/*
 * Drives an ads network by time fed in by hand. An ad becomes ready, is shown, which uses up its
 * readiness, and is closed before another can appear; listeners and reward handlers are called
 * from Tick, not from the call that caused the event. The scripted tests turn loading off and make
 * ads ready themselves, while the last test lets them load as time passes.
 */
#include "engine/platform/LocalAdsNetwork.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The scripted network: nothing loads by itself, the test makes ads ready.
class ScriptedAds : public ::testing::Test {
 protected:
  // Steps of a power of two add up exactly, so the thresholds are hit on time.
  void Step(float seconds, float dt = 0.25f) {
    // Step(1.75f) makes seven ticks of 0.25. A time that is no multiple of dt is rounded up to the
    // next whole tick.
    for (float t = 0; t < seconds; t += dt) ads.Tick(dt);
  }

  Log log;
  LogCapture capture{log};
  // Only autoLoad is changed. The tests rely on the default times: an interstitial can be closed
  // after 2 seconds, and a rewarded ad lasts 5.
  LocalAdsNetwork ads{log, LocalAdsSettings{.autoLoad = false}};
  int rewards = 0;
};

TEST_F(ScriptedAds, TheInitialisationListenerHearsSuccessAtTheNextTick) {
  std::vector<bool> heard;
  AdsManager& manager = ads.BuildManager([&](bool success) { heard.push_back(success); });
  EXPECT_EQ(&manager, static_cast<AdsManager*>(&ads));
  EXPECT_TRUE(heard.empty()) << "reports wait for the network's Tick";
  ads.Tick(0.016f);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  // A second tick shows that the report is given once and not repeated.
  ads.Tick(0.016f);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ScriptedAds, ShowingNeedsReadinessAndUsesItUp) {
  // A null listener is allowed when the caller does not need the report.
  ads.BuildManager(nullptr);
  Step(10);
  EXPECT_FALSE(ads.IsReadyAd(AdType::Interstitial)) << "no loading when scripted";
  ads.ShowAd(AdType::Interstitial);
  EXPECT_FALSE(ads.shownAd());

  ads.MakeReady(AdType::Interstitial);
  EXPECT_TRUE(ads.IsReadyAd(AdType::Interstitial));
  EXPECT_FALSE(ads.IsReadyAd(AdType::Rewarded));
  ads.ShowAd(AdType::Interstitial);
  EXPECT_EQ(ads.shownAd(), AdType::Interstitial);
  EXPECT_FALSE(ads.IsReadyAd(AdType::Interstitial));

  // The ad has to be closed first; otherwise the next show would be refused because one is up, and
  // the test would say nothing about readiness.
  ads.Close();
  ads.ShowAd(AdType::Interstitial);
  EXPECT_FALSE(ads.shownAd()) << "readiness was used by the first show";
  EXPECT_EQ(ads.shownAds(), (std::vector<AdType>{AdType::Interstitial}));
}

TEST_F(ScriptedAds, WhileOneAdIsUpAnotherShowDoesNothing) {
  ads.MakeReady(AdType::Interstitial);
  ads.MakeReady(AdType::Rewarded);
  ads.ShowAd(AdType::Rewarded);
  ads.ShowAd(AdType::Interstitial);
  ads.ShowAd(AdType::Rewarded);
  EXPECT_EQ(ads.shownAd(), AdType::Rewarded);
  EXPECT_TRUE(ads.IsReadyAd(AdType::Interstitial)) << "a refused show keeps readiness";
  EXPECT_EQ(ads.shownAds(), (std::vector<AdType>{AdType::Rewarded}));
}

TEST_F(ScriptedAds, BannersAreViewsNotShows) {
  EXPECT_FALSE(ads.IsReadyAd(AdType::Banner));
  // Even when made ready, a banner does not enter the list of shown ads; it is switched on through
  // its view.
  ads.MakeReady(AdType::Banner);
  ads.ShowAd(AdType::Banner);
  EXPECT_TRUE(ads.shownAds().empty());

  EXPECT_FALSE(ads.bannerActive());
  AdView& banner = ads.GetAdView(AdSize::AdaptiveBanner);
  banner.SetActive(true);
  EXPECT_TRUE(banner.active());
  EXPECT_TRUE(ads.bannerActive());
  EXPECT_FALSE(ads.GetAdView(AdSize::Banner).active());
  // Asking for the same size again gives the same view, so a held reference stays current, while
  // another size has its own state.
  EXPECT_EQ(&ads.GetAdView(AdSize::AdaptiveBanner), &banner);
}

TEST_F(ScriptedAds, AnInterstitialCanBeClosedByThePlayerOnlyAfterItsDelay) {
  ads.MakeReady(AdType::Interstitial);
  ads.ShowAd(AdType::Interstitial);
  Step(1.75f);
  EXPECT_FALSE(ads.closeAvailable());
  // PressClose is the player's button and obeys the delay, returning whether it closed the ad.
  // Close, used in other tests, has no such wait.
  EXPECT_FALSE(ads.PressClose());
  EXPECT_EQ(ads.shownAd(), AdType::Interstitial);
  Step(0.25f);
  EXPECT_EQ(ads.shownSeconds(), 2.0f);
  EXPECT_TRUE(ads.closeAvailable());
  EXPECT_TRUE(ads.PressClose());
  EXPECT_FALSE(ads.shownAd());
}

TEST_F(ScriptedAds, ARewardedAdWatchedToItsEndReportsToEveryHandlerFromTick) {
  ads.SubscribeRewardedCompleted([&] { ++rewards; });
  // Adding 1 and 10 makes the sum tell which handlers ran: 11 means both, once each.
  ads.SubscribeRewardedCompleted([&] { rewards += 10; });
  ads.MakeReady(AdType::Rewarded);
  ads.ShowAd(AdType::Rewarded);
  Step(4.75f);
  EXPECT_EQ(ads.rewardedRemaining(), 0.25f);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(ads.closeAvailable()) << "the player may give up the reward";
  // Brings the total to exactly 5 seconds, and the handlers run within this very tick.
  ads.Tick(0.25f);
  EXPECT_EQ(rewards, 11);
  EXPECT_TRUE(ads.rewardedCompleted());
  EXPECT_EQ(ads.rewardedRemaining(), 0.0f);
  // The ad is still up, so this shows that more time does not complete it again.
  Step(5);
  EXPECT_EQ(rewards, 11) << "one completion per shown ad";
}

TEST_F(ScriptedAds, CompleteIsReportedAtTheNextTickEvenIfClosedBefore) {
  ads.SubscribeRewardedCompleted([&] { ++rewards; });
  ads.MakeReady(AdType::Rewarded);
  ads.ShowAd(AdType::Rewarded);
  // Two calls make one report, and closing does not cancel it. Tick(0) then delivers it without
  // any time passing.
  ads.Complete();
  ads.Complete();
  ads.Close();
  EXPECT_EQ(rewards, 0);
  ads.Tick(0);
  EXPECT_EQ(rewards, 1);
}

TEST_F(ScriptedAds, ClosingARewardedAdEarlyReportsNothingEver) {
  ads.SubscribeRewardedCompleted([&] { ++rewards; });
  // Two rounds of 3 seconds add up to more than the 5 an ad needs, so a reward would appear if
  // watched time carried over to the next ad.
  for (int i = 0; i < 2; ++i) {
    ads.MakeReady(AdType::Rewarded);
    ads.ShowAd(AdType::Rewarded);
    Step(3);
    ads.Close();
    Step(10);
  }
  // No ad is up, so this must leave nothing behind for the next tick to report.
  ads.Complete();
  Step(1);
  EXPECT_EQ(rewards, 0);

  ads.MakeReady(AdType::Rewarded);
  ads.ShowAd(AdType::Rewarded);
  ads.Complete();
  ads.Tick(0);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads.shownAds().size(), 3u);
}

TEST_F(ScriptedAds, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
  // Subscribed first, so its exception would keep the second handler from running if it were not
  // caught for each handler.
  ads.SubscribeRewardedCompleted([] { throw std::runtime_error("reward failed"); });
  ads.SubscribeRewardedCompleted([&] { ++rewards; });
  ads.MakeReady(AdType::Rewarded);
  ads.ShowAd(AdType::Rewarded);
  ads.Complete();
  ads.Tick(0);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{"Unhandled failure in a rewarded-completion handler: reward failed"}));
}

TEST(LocalAdsNetwork, AdsLoadByThemselvesAfterBuildAndAfterEachClose) {
  Log log;
  LocalAdsNetwork ads(log, LocalAdsSettings{.loadSeconds = 1.5f});
  // Time before BuildManager does not count: five seconds pass, yet loading has not begun.
  ads.Tick(5);
  EXPECT_FALSE(ads.IsReadyAd(AdType::Interstitial)) << "loading starts at build";

  ads.BuildManager(nullptr);
  ads.Tick(1.25f);
  EXPECT_FALSE(ads.IsReadyAd(AdType::Interstitial));
  // 1.25 and 0.25 add up to exactly 1.5 in binary, so the ad is ready on this tick.
  ads.Tick(0.25f);
  EXPECT_TRUE(ads.IsReadyAd(AdType::Interstitial));
  EXPECT_TRUE(ads.IsReadyAd(AdType::Rewarded));

  ads.ShowAd(AdType::Interstitial);
  // Ten seconds with the ad up load nothing; the 1.5 seconds start again at Close.
  ads.Tick(10);
  EXPECT_FALSE(ads.IsReadyAd(AdType::Interstitial)) << "the next one loads after the close";
  ads.Close();
  ads.Tick(1.25f);
  EXPECT_FALSE(ads.IsReadyAd(AdType::Interstitial));
  ads.Tick(0.25f);
  EXPECT_TRUE(ads.IsReadyAd(AdType::Interstitial));
  // The rewarded ad was not shown, so its readiness was not used up.
  EXPECT_TRUE(ads.IsReadyAd(AdType::Rewarded)) << "the other kind stays ready";
}

}  // namespace
}  // namespace engine
