/*
 * Checks how the advertisement facade pays rewards, shows interstitials and logs requests, against
 * a local network driven by hand. A test makes an advertisement ready, asks for it through the
 * facade, then completes or closes it on the network. Payment arrives on a later Tick, so the
 * checks come after one. Callbacks write to a list or flag owned by the test, which shows who was
 * paid and how often.
 */
#include "services/Scripts/Managers/AdManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/LocalAdsNetwork.h"

namespace {

struct AdsFixture {
  engine::Log log;
  // Members are built in this order: the capture and the network take the log, and the facade
  // takes both network and log.
  engine::LogCapture capture{log};
  engine::LocalAdsNetwork network{log, [] {
                                    engine::LocalAdsSettings scripted;
                                    // With automatic loading off, an advertisement is ready only
                                    // after MakeReady, so each test decides when one exists.
                                    scripted.autoLoad = false;
                                    return scripted;
                                  }()};
  pelko::AdManager ads{network, log};
  std::vector<std::string> paid;

  AdsFixture() { ads.Init(); }
  std::function<void()> Pay(std::string what) {
    // The callback keeps a pointer to the fixture, so the fixture must stay in place until the
    // callback has run or been dropped.
    return [this, what] { paid.push_back(what); };
  }
  void ShowAndFinish(const char* what, bool complete) {
    network.MakeReady(engine::AdType::Rewarded);
    ads.ShowReward(Pay(what));
    if (complete) network.Complete();
    network.Close();
    network.Tick(0.1f);
  }
};

TEST(AdManager, InitBuildsTheManagerAndPutsUpTheBanner) {
  AdsFixture f;
  EXPECT_TRUE(f.network.built());
  EXPECT_TRUE(f.network.bannerActive());
  EXPECT_EQ(f.capture.Texts(), (std::vector<std::string>{"Ad manager init"}));
}

TEST(AdManager, ARewardWithNoneReadyNeverPaysAndLogsOnce) {
  AdsFixture f;
  f.capture.Clear();
  f.ads.ShowReward(f.Pay("coins"));
  f.network.Complete();
  f.network.Tick(0.1f);
  EXPECT_TRUE(f.paid.empty());
  EXPECT_EQ(f.capture.Count("Reward show"), 1u);
}

TEST(AdManager, ACompletedRewardPaysOnceAndLogsTwice) {
  AdsFixture f;
  f.capture.Clear();
  f.ShowAndFinish("coins", true);
  EXPECT_EQ(f.paid, (std::vector<std::string>{"coins"}));
  EXPECT_EQ(f.capture.Count("Reward show"), 2u);
  f.network.Tick(0.1f);
  EXPECT_EQ(f.paid.size(), 1u);
}

TEST(AdManager, OnlyTheRequestWhoseOwnAdvertisementCompletesIsPaid) {
  AdsFixture f;
  f.ShowAndFinish("first", false);
  f.ShowAndFinish("second", false);
  f.ShowAndFinish("third", true);
  // The two closed requests must be forgotten, not queued; otherwise "first" or "second" would be
  // paid along with "third".
  EXPECT_EQ(f.paid, (std::vector<std::string>{"third"}));
}

TEST(AdManager, ACallbackThatThrowsIsNeverRunAgain) {
  AdsFixture f;
  int runs = 0;
  f.network.MakeReady(engine::AdType::Rewarded);
  f.ads.ShowReward([&] {
    ++runs;
    throw std::runtime_error("reward failed");
  });
  f.network.Complete();
  f.network.Close();
  // The exception must not escape this Tick, or the test would end here. The later request then
  // shows that the failed callback was dropped.
  f.network.Tick(0.1f);
  f.ShowAndFinish("next", true);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.paid, (std::vector<std::string>{"next"}));
}

TEST(AdManager, AnInterstitialShowsOnlyWhenReadyAndIsLoggedEitherWay) {
  AdsFixture f;
  f.capture.Clear();
  f.ads.ShowInterstitial();
  EXPECT_TRUE(f.network.shownAds().empty());
  f.network.MakeReady(engine::AdType::Interstitial);
  f.ads.ShowInterstitial();
  EXPECT_EQ(f.network.shownAds(), (std::vector<engine::AdType>{engine::AdType::Interstitial}));
  EXPECT_EQ(f.capture.Count("Interstitial show"), 2u);
}

TEST(AdManager, ACompletionAfterTheFacadeIsGoneReachesNothing) {
  engine::Log log;
  engine::LocalAdsSettings scripted;
  scripted.autoLoad = false;
  engine::LocalAdsNetwork network{log, scripted};
  bool paid = false;
  {
    pelko::AdManager ads{network, log};
    ads.Init();
    network.MakeReady(engine::AdType::Rewarded);
    ads.ShowReward([&] { paid = true; });
    // Completed but not yet delivered: the facade is destroyed before the Tick that would run the
    // callback, which must then do nothing.
    network.Complete();
  }
  network.Tick(0.1f);
  EXPECT_FALSE(paid);
}

TEST(AdManager, RequestsBeforeInitAreTreatedAsNoneReady) {
  engine::Log log;
  engine::LocalAdsNetwork network{log};
  pelko::AdManager ads{network, log};
  bool paid = false;
  ads.ShowReward([&] { paid = true; });
  ads.ShowInterstitial();
  EXPECT_FALSE(paid);
  EXPECT_TRUE(network.shownAds().empty());
}

}  // namespace
