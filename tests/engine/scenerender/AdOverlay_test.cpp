/*
 * Drives the advertisement overlay against a local network whose ads and clock are moved by hand.
 * Ads ties the two together: Show makes an ad ready and shows it, Tick passes time, and Tap sends
 * a press and a release through the overlay. Layouts are computed from the network's state at the
 * moment of the call, so a test must ask again after a Tick. The overlay's pointer methods return
 * true when the overlay takes the event and false when it is left to the game.
 */
#include "engine/scenerender/AdOverlay.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteAtlas.h"

namespace scenerender_test {
namespace {

using engine::AdOverlay;
using engine::AdType;
using engine::LocalAdsNetwork;

// Pointer positions and layout rectangles share this pixel space, with y running up from the
// bottom.
constexpr glm::ivec2 kScreen{1280, 720};

// The scripted network: ads become ready on command, time passes by Tick.
struct Ads {
  // Declared before the network, which is built with it, so it is constructed first and destroyed
  // last.
  engine::Log log;
  LocalAdsNetwork network{log, [] {
                            engine::LocalAdsSettings settings;
                            // With loading turned off, an ad is ready only after MakeReady.
                            settings.autoLoad = false;
                            return settings;
                          }()};
  AdOverlay overlay;
  int rewards = 0;

  Ads() {
    network.BuildManager([](bool) {});
    // The callback keeps this pointer, so an Ads object must stay where it was built.
    network.SubscribeRewardedCompleted([this] { ++rewards; });
  }
  void Show(AdType type) {
    network.MakeReady(type);
    network.ShowAd(type);
  }
  glm::vec2 Centre(const engine::Rect2D& r) const { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
  // The release is sent even when the press was not taken, because it stands first in the
  // condition. No pointer is left down between taps.
  bool Tap(glm::vec2 at) {
    bool taken = overlay.PointerDown(network, -1, at, kScreen);
    return overlay.PointerUp(network, -1, at, kScreen) && taken;
  }
};

TEST(AdOverlay, TheBannerIsABarAlongTheBottomWhileABannerIsActive) {
  Ads ads;
  engine::SpriteAtlas atlas = engine::SpriteAtlas::Build(32);
  std::vector<engine::UiDraw> ui;
  AdOverlay::Append(ads.network, atlas, kScreen, ui);
  EXPECT_TRUE(ui.empty());
  EXPECT_FALSE(AdOverlay::LayoutFor(ads.network, kScreen).banner);

  ads.network.GetAdView(engine::AdSize::AdaptiveBanner).SetActive(true);
  engine::AdLayout layout = AdOverlay::LayoutFor(ads.network, kScreen);
  ASSERT_TRUE(layout.banner);
  EXPECT_EQ(layout.banner->x, 0.0f);
  EXPECT_EQ(layout.banner->y, 0.0f);
  EXPECT_EQ(layout.banner->width, 1280.0f);
  EXPECT_GT(layout.banner->height, 30.0f);
  EXPECT_LT(layout.banner->height, 100.0f);
  AdOverlay::Append(ads.network, atlas, kScreen, ui);
  ASSERT_FALSE(ui.empty());
  // The bar is appended before the rest of the banner's items.
  EXPECT_EQ(ui[0].rect, *layout.banner);
  EXPECT_EQ(ui[0].colour, AdOverlay::kBannerColour);
  EXPECT_FALSE(layout.fullScreen);
}

TEST(AdOverlay, AnInterstitialShowsItsCloseButtonOnceItsDelayHasPassed) {
  Ads ads;
  ads.Show(AdType::Interstitial);
  engine::AdLayout layout = AdOverlay::LayoutFor(ads.network, kScreen);
  ASSERT_TRUE(layout.fullScreen);
  EXPECT_EQ(*layout.fullScreen, (engine::Rect2D{0, 0, 1280, 720}));
  EXPECT_FALSE(layout.closeButton);
  // Only rewarded ads count down.
  EXPECT_FALSE(layout.countdown);

  // A tap anywhere is the overlay's; before the delay even the close corner does nothing.
  const glm::vec2 corner{1230, 670};
  EXPECT_TRUE(ads.Tap(corner));
  EXPECT_EQ(ads.network.shownAd(), AdType::Interstitial);

  // Just past the delay, so the check doesn't hang on an exact float comparison.
  ads.network.Tick(ads.network.settings().interstitialCloseDelay + 0.01f);
  layout = AdOverlay::LayoutFor(ads.network, kScreen);
  ASSERT_TRUE(layout.closeButton);
  EXPECT_TRUE(layout.closeButton->Contains(corner.x, corner.y));
  EXPECT_GT(layout.closeButton->Top(), 650.0f);
  EXPECT_TRUE(ads.Tap(ads.Centre(*layout.closeButton)));
  EXPECT_FALSE(ads.network.shownAd());
}

TEST(AdOverlay, ThePressAndTheReleaseMustBothBeOnTheCloseButton) {
  Ads ads;
  ads.Show(AdType::Interstitial);
  // The close button is dereferenced next, which relies on the close delay being under five
  // seconds.
  ads.network.Tick(5.0f);
  const glm::vec2 close = ads.Centre(*AdOverlay::LayoutFor(ads.network, kScreen).closeButton);
  EXPECT_TRUE(ads.overlay.PointerDown(ads.network, 3, close, kScreen));
  // Sliding off before letting go cancels the close, yet the overlay still takes the release. The
  // next pair tries the reverse order.
  EXPECT_TRUE(ads.overlay.PointerUp(ads.network, 3, {640, 360}, kScreen));
  EXPECT_TRUE(ads.overlay.PointerDown(ads.network, 3, {640, 360}, kScreen));
  EXPECT_TRUE(ads.overlay.PointerUp(ads.network, 3, close, kScreen));
  EXPECT_EQ(ads.network.shownAd(), AdType::Interstitial);

  // A release the overlay never saw pressed belongs to the game.
  EXPECT_FALSE(ads.overlay.PointerUp(ads.network, 4, close, kScreen));
  EXPECT_EQ(ads.network.shownAd(), AdType::Interstitial);
}

TEST(AdOverlay, ARewardedAdCountsItsSecondsDown) {
  const struct {
    float elapsed;
    // The seconds left are rounded up: 2.9 elapsed leaves 2.1 and shows "3", and 4.5 leaves 0.5
    // and shows "1". Once the five seconds are over the text is empty and the layout has no
    // countdown.
    const char* text;
  } cases[] = {{0.0f, "5"}, {0.5f, "5"}, {1.0f, "4"}, {2.9f, "3"}, {4.5f, "1"}, {5.01f, ""}};
  for (const auto& c : cases) {
    // A new network per row, so the elapsed time counts from the ad's start.
    Ads ads;
    ads.Show(AdType::Rewarded);
    ads.network.Tick(c.elapsed);
    EXPECT_EQ(AdOverlay::CountdownText(ads.network), c.text) << c.elapsed;
    engine::AdLayout layout = AdOverlay::LayoutFor(ads.network, kScreen);
    EXPECT_EQ(layout.countdown.has_value(), *c.text != '\0') << c.elapsed;
    // Unlike an interstitial, a rewarded ad can be closed from its first moment.
    EXPECT_TRUE(layout.closeButton) << c.elapsed;
  }
}

TEST(AdOverlay, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
  Ads early;
  early.Show(AdType::Rewarded);
  early.network.Tick(2.0f);
  EXPECT_TRUE(early.Tap(early.Centre(*AdOverlay::LayoutFor(early.network, kScreen).closeButton)));
  // Lets time run on after the early close, so a reward delivered late would still be counted.
  early.network.Tick(1.0f);
  EXPECT_FALSE(early.network.shownAd());
  EXPECT_EQ(early.rewards, 0);

  Ads watched;
  watched.Show(AdType::Rewarded);
  // Past the five-second countdown, so the reward is earned before the ad is closed.
  watched.network.Tick(5.5f);
  std::vector<engine::UiDraw> ui;
  AdOverlay::Append(watched.network, engine::SpriteAtlas::Build(32), kScreen, ui);
  bool earned = std::any_of(ui.begin(), ui.end(), [](const engine::UiDraw& d) { return d.text == "Reward earned"; });
  EXPECT_TRUE(earned);
  EXPECT_TRUE(watched.Tap(watched.Centre(*AdOverlay::LayoutFor(watched.network, kScreen).closeButton)));
  watched.network.Tick(0.1f);
  EXPECT_EQ(watched.rewards, 1);
}

TEST(AdOverlay, PointersAwayFromAnyAdvertisementAreTheGames) {
  Ads ads;
  // The same spot is taken further down, once a banner is active there.
  EXPECT_FALSE(ads.overlay.PointerDown(ads.network, -1, {640, 10}, kScreen));
  ads.network.GetAdView(engine::AdSize::AdaptiveBanner).SetActive(true);
  EXPECT_FALSE(ads.overlay.PointerDown(ads.network, -1, {640, 400}, kScreen));
  EXPECT_TRUE(ads.overlay.PointerDown(ads.network, -2, {640, 10}, kScreen));
  // The release follows its press: pointer -2 went down on the banner, so the overlay takes its
  // release even at y = 400, well above the bar.
  EXPECT_TRUE(ads.overlay.PointerUp(ads.network, -2, {640, 400}, kScreen));
}

}  // namespace
}  // namespace scenerender_test
