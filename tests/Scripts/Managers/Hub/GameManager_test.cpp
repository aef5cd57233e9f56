/*
 * Checks how the hub stores and broadcasts game and player states, and when it loads and saves the
 * player's record. HubFixture boots a fresh game and hands out Listener components, which log what
 * they hear and can run a test's callback in the middle of a broadcast. Booting does not load the
 * record by itself: tests that read it step three frames first, because the load and the initGame
 * broadcast come in the third.
 */
#include "Scripts/Managers/GameManager.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "services/Scripts/Managers/PelkoSdk.h"

namespace {

using larnwick::testing::Harness;

/// Hears the hub's broadcasts and can misbehave on cue.
class Listener : public engine::Component {
 public:
  std::vector<GameState> heard;
  std::function<void(GameState)> react;
  engine::Ref<GameManager> hub;
  void Listen() { hub->OnGameStateChanged.Subscribe(this, &Listener::Hear); }
  void Leave() { hub->OnGameStateChanged.Unsubscribe(this, &Listener::Hear); }
  void Hear(GameState state) {
    heard.push_back(state);
    // The callback is copied before it is called, so one that replaces or clears `react` while
    // running does not destroy the function being executed.
    if (auto run = react) run(state);
  }
};

struct HubFixture {
  Harness h;
  GameManager* hub = nullptr;
  HubFixture() {
    EXPECT_TRUE(h.BootGame());
    hub = &h.Get<GameManager>("GameManager");
  }
  Listener& Add(const std::string& name) {
    auto& listener = h.world().CreateObject(name).AddComponent<Listener>();
    listener.hub = engine::RefTo(*hub);
    return listener;
  }
};

TEST(GameManager, BroadcastsEveryRaiseInSubscriptionOrderWithoutSuppressingRepeats) {
  HubFixture f;
  auto& a = f.Add("a");
  auto& b = f.Add("b");
  a.Listen();
  b.Listen();
  // A second subscription by the same listener counts separately: two raises give a 4 entries and
  // b 2.
  a.Listen();
  f.hub->UpdateGameState(GameState::lose);
  f.hub->UpdateGameState(GameState::lose);
  EXPECT_EQ(a.heard.size(), 4u);
  EXPECT_EQ(b.heard, (std::vector<GameState>{GameState::lose, GameState::lose}));
  // One unsubscribe removes one of a's two subscriptions, so the next raise still reaches it once.
  a.Leave();
  a.heard.clear();
  f.hub->UpdateGameState(GameState::win_one_chapter);
  EXPECT_EQ(a.heard.size(), 1u);
  EXPECT_EQ(f.hub->State, GameState::win_one_chapter);
}

TEST(GameManager, ANestedRaiseIsBroadcastWholeBeforeTheOuterGoesOn) {
  HubFixture f;
  auto& first = f.Add("first");
  auto& second = f.Add("second");
  first.Listen();
  second.Listen();
  first.react = [&](GameState state) {
    // The condition stops the recursion: the inner raise calls this handler again, with
    // resetPositionRat, and must not raise once more.
    if (state == GameState::continueGame) f.hub->UpdateGameState(GameState::resetPositionRat);
  };
  f.hub->UpdateGameState(GameState::continueGame);
  // The inner broadcast runs to its end inside first's handler, so second hears the later state
  // before the earlier one. State was stored before the handlers ran, so it keeps the inner value
  // although continueGame is delivered last.
  EXPECT_EQ(second.heard, (std::vector<GameState>{GameState::resetPositionRat, GameState::continueGame}));
  EXPECT_EQ(f.hub->State, GameState::resetPositionRat);
}

TEST(GameManager, AThrowingHandlerEndsTheBroadcastAndReachesTheRaiser) {
  HubFixture f;
  auto& thrower = f.Add("thrower");
  auto& after = f.Add("after");
  thrower.Listen();
  after.Listen();
  thrower.react = [](GameState) { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(f.hub->UpdateGameState(GameState::board), std::runtime_error);
  EXPECT_TRUE(after.heard.empty());
  // The state is stored before the handlers run, and an exception does not roll it back.
  EXPECT_EQ(f.hub->State, GameState::board);
}

TEST(GameManager, RaisesInitGameInTheSamePassAsIsInitializedAndLoadsTheRecord) {
  HubFixture f;
  auto& listener = f.Add("listener");
  listener.Listen();
  auto& sdk = f.h.Get<pelko::PelkoSdk>("PelkoSdk");
  bool initializedAtInitGame = false;
  listener.react = [&](GameState state) {
    if (state == GameState::initGame) initializedAtInitGame = sdk.IsInitialized() && f.h.world().time().frameCount == 2;
  };
  f.h.Frames(2);
  EXPECT_FALSE(f.hub->HasPlayerData());
  // Until the record is loaded, PlayerData() throws instead of giving a default record, so early
  // callers must ask HasPlayerData() first.
  EXPECT_THROW(f.hub->PlayerData(), engine::NullReference);
  f.h.Frames(1);
  EXPECT_EQ(listener.heard, (std::vector<GameState>{GameState::initGame}));
  EXPECT_TRUE(initializedAtInitGame);
  // With nothing stored, a new record starts at 100 coins.
  EXPECT_EQ(f.hub->PlayerData().coin, 100);
  EXPECT_FALSE(f.h.store().HasKey("saveLocal")) << "nothing is written until the first save";
  f.h.Frames(100);
  EXPECT_EQ(listener.heard.size(), 1u) << "initGame comes once per run";
}

TEST(GameManager, SavesOnlyALoadedRecordAndWhateverTheFlag) {
  HubFixture f;
  // A save before the load writes nothing even with the flag set, so it cannot replace a stored
  // record with an empty one.
  f.hub->SavePlayerData(true);
  EXPECT_FALSE(f.h.store().HasKey("saveLocal"));
  f.h.Frames(3);
  f.hub->PlayerData().coin = 7;
  f.hub->SavePlayerData(false);
  std::string unforced = f.h.store().GetString("saveLocal");
  f.hub->SavePlayerData(true);
  EXPECT_EQ(f.h.store().GetString("saveLocal"), unforced);
  EXPECT_EQ(pelko::PlayerData::FromJson(unforced).coin, 7);
}

TEST(GameManager, AStoredRecordIsLoadedAndAnUnreadableOneNoLongerBlocksTheGame) {
  // The second text is valid JSON with a coin of the wrong type. It must still lead to a loaded
  // record, with the starting 100 coins.
  for (auto [stored, coin] : {std::pair{"{\"coin\":55}", 55}, std::pair{"{\"coin\":\"abc\"}", 100}}) {
    Harness h;
    h.store().SetString("saveLocal", stored);
    ASSERT_TRUE(h.BootGame());
    h.Frames(3);
    auto& hub = h.Get<GameManager>("GameManager");
    ASSERT_TRUE(hub.HasPlayerData()) << stored;
    EXPECT_EQ(hub.PlayerData().coin, coin);
  }
}

TEST(GameManager, PlayerActionsAndCollectsAreBroadcast) {
  HubFixture f;
  struct Hearer : engine::Component {
    std::vector<PlayerState> actions;
    std::vector<int> amounts;
    void Action(PlayerState s) { actions.push_back(s); }
    void Took(std::int32_t amount, std::shared_ptr<const engine::Sprite>) { amounts.push_back(amount); }
  };
  auto& hearer = f.h.world().CreateObject("hearer").AddComponent<Hearer>();
  f.hub->TookCollectableObject(1, nullptr);  // no subscriber: nothing happens
  f.hub->OnPlayerStateChanged.Subscribe(&hearer, &Hearer::Action);
  f.hub->OnTookCollectableObject.Subscribe(&hearer, &Hearer::Took);
  f.hub->UpdatePlayerState(PlayerState::zoomIn);
  f.hub->TookCollectableObject(25, nullptr);
  EXPECT_EQ(hearer.actions, (std::vector<PlayerState>{PlayerState::zoomIn}));
  EXPECT_EQ(hearer.amounts, (std::vector<int>{25}));
  EXPECT_EQ(f.hub->PlayerState, PlayerState::zoomIn);
}

}  // namespace
