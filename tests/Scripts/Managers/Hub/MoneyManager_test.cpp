/*
 * Follows the coin balance from the stored record through spending, adding and rewarded
 * advertisements. CoinFixture boots a game, optionally with a stored record, and attaches a
 * CoinWatcher that notes each announced balance beside the coin in the record at that moment. The
 * pairs reveal the order of a change: announce first, then write the record and save it.
 */
#include "Scripts/Managers/MoneyManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "Harness.h"
#include "Scripts/Managers/GameManager.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace {

using larnwick::testing::Harness;

/// Records each announced balance with the record's coin at that moment.
class CoinWatcher : public engine::Component {
 public:
  MoneyManager* money = nullptr;
  GameManager* hub = nullptr;
  std::vector<std::pair<int, int>> seen;  // (announced, record)
  // A second value of -1 means that no record was loaded when the balance was announced.
  void Heard(std::int32_t balance) { seen.emplace_back(balance, hub->HasPlayerData() ? hub->PlayerData().coin : -1); }
};

struct CoinFixture {
  Harness h;
  MoneyManager* money = nullptr;
  GameManager* hub = nullptr;
  CoinWatcher* watcher = nullptr;
  explicit CoinFixture(const char* stored = nullptr) {
    // The record goes into the store before booting, so it is there when the game loads it.
    if (stored) h.store().SetString("saveLocal", stored);
    EXPECT_TRUE(h.BootGame());
    money = &h.Get<MoneyManager>("MoneyManager");
    hub = &h.Get<GameManager>("GameManager");
    watcher = &h.world().CreateObject("watcher").AddComponent<CoinWatcher>();
    watcher->money = money;
    watcher->hub = hub;
    money->OnCoinChanged.Subscribe(watcher, &CoinWatcher::Heard);
  }
  int SavedCoin() { return pelko::PlayerData::FromJson(h.store().GetString("saveLocal")).coin; }
};

TEST(MoneyManager, TakesTheBalanceAtInitGameWithoutSaving) {
  CoinFixture f("{\"coin\": 250}");
  EXPECT_EQ(f.money->GetCoin(), 0);
  f.h.Frames(3);
  EXPECT_EQ(f.money->GetCoin(), 250);
  EXPECT_EQ(f.watcher->seen, (std::vector<std::pair<int, int>>{{250, 250}}));
  // The whole text is compared, so even a save of the same balance with different spacing would
  // show.
  EXPECT_EQ(f.h.store().GetString("saveLocal"), "{\"coin\": 250}");
}

TEST(MoneyManager, ChangesAnnounceBeforeTheRecordIsWrittenAndSaved) {
  CoinFixture f;
  f.h.Frames(3);
  // Drops the announcement made at initGame, so the final count covers just the four changes.
  f.watcher->seen.clear();
  struct Case {
    bool spend;
    int amount;
    int expected;
  } cases[] = {{true, 30, 70}, {false, 0, 70}, {true, 150, -80}, {false, 5, -75}};
  int previous = 100;
  for (const Case& c : cases) {
    c.spend ? f.money->SpendCoin(c.amount) : f.money->AddCoin(c.amount);
    EXPECT_EQ(f.money->GetCoin(), c.expected);
    EXPECT_EQ(f.watcher->seen.back().first, c.expected);
    EXPECT_EQ(f.watcher->seen.back().second, previous) << "the record still holds the old balance";
    previous = c.expected;
    EXPECT_EQ(f.hub->PlayerData().coin, c.expected);
    EXPECT_EQ(f.SavedCoin(), c.expected);
  }
  EXPECT_EQ(f.watcher->seen.size(), 4u) << "AddCoin(0) is announced too";
}

TEST(MoneyManager, TheBalanceStopsAtTheLimitsOfItsRecordField) {
  CoinFixture f;
  f.h.Frames(3);
  // 100 plus the maximum does not fit in 32 bits; the balance stops at the maximum instead of
  // wrapping round.
  f.money->AddCoin(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(f.money->GetCoin(), std::numeric_limits<std::int32_t>::max());
  // The first spend brings the balance to 0 and the second to one above the minimum, so spending
  // 10 more would pass the lower limit.
  f.money->SpendCoin(std::numeric_limits<std::int32_t>::max());
  f.money->SpendCoin(std::numeric_limits<std::int32_t>::max());
  f.money->SpendCoin(10);
  EXPECT_EQ(f.money->GetCoin(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(f.SavedCoin(), std::numeric_limits<std::int32_t>::min());
}

TEST(MoneyManager, RewardedCoinsArriveOnlyForACompletedAdvertisementEachWithItsOwnAmount) {
  CoinFixture f;
  f.h.Frames(3);
  // Plays one advertisement through: it must be ready before the request, completion comes before
  // closing, and a frame runs before the balance is read.
  auto watch = [&](bool complete, int amount) {
    f.h.ads().MakeReady(engine::AdType::Rewarded);
    f.money->AddRewardCoin(amount);
    if (complete) f.h.ads().Complete();
    f.h.ads().Close();
    f.h.Frames(1);
  };
  f.money->AddRewardCoin(100);  // none ready
  f.h.Frames(1);
  EXPECT_EQ(f.money->GetCoin(), 100);
  watch(false, 100);
  watch(false, 100);
  watch(true, 100);
  // The two unfinished advertisements leave nothing pending: the finished one adds its own 100,
  // not 300.
  EXPECT_EQ(f.money->GetCoin(), 200);
  watch(true, 40);
  EXPECT_EQ(f.money->GetCoin(), 240);
  EXPECT_EQ(f.SavedCoin(), 240);
}

}  // namespace
