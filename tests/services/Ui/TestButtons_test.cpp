/*
 * Boots a scene with two ad test buttons and presses them at chosen moments, checking the ads
 * shown, the log and whether the reward button can be pressed. The services become ready on the
 * third frame, and the scripted ads network moves only when a test tells it to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/ui/Button.h"

namespace {

using larnwick::testing::Harness;

struct ButtonsFixture {
  Harness h;
  engine::Button* interstitial = nullptr;
  engine::Button* reward = nullptr;
  // The Button pointers refer to objects in the world owned by h, so they must not outlive the
  // fixture. The boot check is an EXPECT because gtest's ASSERT macros cannot be used in a
  // constructor.
  ButtonsFixture() {
    // One file per test: ctest runs the tests of this file side by side.
    auto file = std::filesystem::temp_directory_path() /
                (std::string("larnwick-test-buttons-") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::ofstream(file) << R"({"objects": [
      {"name": "Interstitial", "components": [{"type": "Button"}, {"type": "TestButtonInterstitial"}]},
      {"name": "Reward", "components": [{"type": "Button"}, {"type": "TestButtonReward"}]}]})";
    EXPECT_TRUE(h.Boot(larnwick::testing::AssetsDir() / "scenes" / "project.json", {file}));
    interstitial = &h.Get<engine::Button>("Interstitial");
    reward = &h.Get<engine::Button>("Reward");
  }
};

TEST(TestButtons, DoNothingUntilTheServicesAreReady) {
  ButtonsFixture f;
  // With an ad ready from the start, a press that shows nothing can only be held back by the
  // services.
  f.h.ads().MakeReady(engine::AdType::Interstitial);
  EXPECT_FALSE(f.reward->interactable);
  f.interstitial->Press();
  f.h.Frames(2);
  EXPECT_FALSE(f.reward->interactable);
  f.interstitial->Press();
  EXPECT_TRUE(f.h.ads().shownAds().empty());
  EXPECT_FALSE(f.h.log().Contains("Interstitial show"));
  f.h.Frames(1);
  EXPECT_TRUE(f.reward->interactable);
  f.interstitial->Press();
  EXPECT_EQ(f.h.ads().shownAds(), (std::vector<engine::AdType>{engine::AdType::Interstitial}));
}

TEST(TestButtons, TheRewardIsLoggedOnceForTheOneAdvertisementWatchedToTheEnd) {
  ButtonsFixture f;
  f.h.Frames(3);
  auto click = [&](bool complete) {
    f.h.ads().MakeReady(engine::AdType::Rewarded);
    f.reward->Press();
    if (complete) f.h.ads().Complete();
    f.h.ads().Close();
    f.h.Frames(1);
  };
  // Three ads closed early come before the completed one. If their callbacks stayed registered,
  // the last click would log the reward more than once.
  click(false);
  click(false);
  click(false);
  click(true);
  EXPECT_EQ(f.h.log().Count("Reward its working"), 1u);
}

}  // namespace
