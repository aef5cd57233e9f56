/*
 * Shows the pop-up by hand, then watches rewarded advertisements through its button and checks the
 * coins against the starting balance, both in the money manager and in the hub's player data.
 */
#include <gtest/gtest.h>

#include "Scripts/Managers/MoneyManager.h"
#include "engine/core/World.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "tests/Scripts/UI/Panels/PanelScenes.h"

namespace panels_test {
namespace {

TEST(MoneyAdsManager, ThePopUpStartsHiddenAndEachAdvertisementWatchedToItsEndPaysOneHundredCoins) {
  Game g(false);
  EXPECT_FALSE(g.Get("CoinsPopupPanel").activeSelf());
  MoneyManager& money = g.h.Get<MoneyManager>("MoneyManager");
  const std::int32_t start = money.GetCoin();

  // Something else shows the pop-up (the shop's not-enough-coins notice).
  g.Get("CoinsPopupPanel").SetActive(true);
  // Returns the total gained since the start, not the gain of one call, hence 100, 100, 200 below.
  // The frame at the end lets the reward arrive before the balance is read.
  auto watch = [&](bool toTheEnd) {
    g.h.ads().MakeReady(engine::AdType::Rewarded);
    g.Press("AdsButton");
    if (toTheEnd) g.h.ads().Complete();
    g.h.ads().Close();
    g.h.Frames(1);
    return money.GetCoin() - start;
  };
  EXPECT_EQ(watch(true), 100);
  EXPECT_EQ(watch(false), 100);
  EXPECT_EQ(watch(true), 200);
  EXPECT_EQ(g.hub().PlayerData().coin, start + 200);
  EXPECT_TRUE(g.Shown("CoinsPopupPanel")) << "this class never hides the pop-up after creation";
}

}  // namespace
}  // namespace panels_test
