/*
 * Presses the buttons of the menu and the level in a booted game and checks what each press sets
 * off, and in what order. A test boots its own Game, attaches a StateLog to the hub where the
 * order matters, and lets the log's probe read the world while the broadcast is still running.
 * Effects due later, such as a scene change, are read after running one more frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PanelScenes.h"
#include "Scripts/Features/SwitchGP.h"
#include "Scripts/UI/ClickSound.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/RecordingAnalytics.h"

namespace panels_test {
namespace {

TEST(ButtonStart, EverySubscriberOfStartGameRunsBeforeTheAnalyticsEventAndTheLevelLoads) {
  Game g(false);
  // Subscribed after the boot, so the log holds nothing from the start-up and hears the broadcast
  // after the subscribers that were there before it.
  StateLog log(g.hub());
  std::vector<std::string> eventsAtBroadcast;
  // Copies the event list during the broadcast. Looking after the press could not tell which of
  // the two came first.
  log.probe = [&](GameState) { eventsAtBroadcast = g.h.analytics().events(); };

  g.Press("StartButton");
  EXPECT_EQ(log.states, (std::vector<GameState>{GameState::startGame}));
  EXPECT_TRUE(eventsAtBroadcast.empty()) << "the hub's subscribers (this probe last) run before the event";
  EXPECT_EQ(g.h.analytics().events(), (std::vector<std::string>{"custom_enter_start_button"}));
  // The new scene is looked for after one more frame, not straight after the press.
  g.h.Frames(1);
  EXPECT_EQ(g.h.world().activeScene().buildIndex(), 1);
}

// The path is a triangle wave with a period of two seconds. At 1.5 s the arrow has gone from -460
// to -360 and half way back, to -410; at 6.5 s three full periods are over and it is again 50
// units out.
TEST(ButtonStart, TheArrowSwingsOneHundredUnitsRightAndBackOneSecondEachWayForever) {
  Game g(false);
  engine::Transform& arrow = g.Get("Arrow").transform();
  // Three frames ran in the constructor; the tween read its start at the first.
  const float startX = -460.0f;
  float low = arrow.localPosition().x;
  float high = low;
  struct Sample {
    float seconds;
    float x;
  };
  // Each frame moves it 100/60 units; the samples are at whole frames after boot.
  for (const Sample& sample : {Sample{0.5f, startX + 50}, Sample{1.0f, startX + 100}, Sample{1.5f, startX + 50},
                               Sample{2.0f, startX}, Sample{3.0f, startX + 100}, Sample{6.5f, startX + 50}}) {
    // Time is a sum of float steps and may stop just short of a whole sample. The 1e-4 keeps such
    // a rounding error from costing one extra frame.
    while (g.h.world().time().time + 1e-4 < sample.seconds) {
      g.h.Frames(1);
      low = std::min(low, arrow.localPosition().x);
      high = std::max(high, arrow.localPosition().x);
    }
    // One frame is about 1.67 units, so a tolerance of 2 accepts an arrow that is one frame early
    // or late, but not two.
    EXPECT_NEAR(arrow.localPosition().x, sample.x, 2.0f) << "at " << sample.seconds << " s";
  }
  // The extremes were taken after each frame, so an overshoot between two samples is caught here
  // as well.
  EXPECT_GE(low, startX - 1e-3f);
  EXPECT_LE(high, startX + 100 + 1e-3f);
}

TEST(ButtonRetry, TimeRunsBeforeRestartIsBroadcastAndTheInterstitialIsAskedForAfterIt) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "an interstitial ready" : "none ready");
    Game g(true);
    // The loss stops time, so a scale of 1 seen by the probe below must have been set by the
    // button.
    g.hub().UpdateGameState(GameState::lose);
    // One frame more than the wait, so the button has taken its first frame.
    g.h.Frames(g.Seconds(2.0f) + 1);
    ASSERT_TRUE(g.Shown("RetryButton"));
    if (ready) g.h.ads().MakeReady(engine::AdType::Interstitial);

    StateLog log(g.hub());
    // Neither -1 nor 99 can satisfy the checks below, so a probe that is never called fails the
    // test.
    float scaleAtBroadcast = -1.0f;
    std::size_t requestsAtBroadcast = 99;
    log.probe = [&](GameState) {
      scaleAtBroadcast = g.h.world().timeScale();
      requestsAtBroadcast = g.h.log().Count("Interstitial show");
    };
    g.Press("RetryButton");
    EXPECT_EQ(log.states, (std::vector<GameState>{GameState::restartGame}));
    EXPECT_EQ(scaleAtBroadcast, 1.0f);
    EXPECT_EQ(requestsAtBroadcast, 0u);
    EXPECT_EQ(g.h.log().Count("Interstitial show"), 1u);
    // The request is made in both rounds; the state of the network alone decides whether something
    // is shown.
    EXPECT_EQ(g.h.ads().shownAds().size(), ready ? 1u : 0u);
    g.h.Frames(1);
    EXPECT_EQ(g.h.world().activeScene().buildIndex(), 0) << "the menu loads with or without an advertisement";
  }
}

TEST(ButtonContinue, TimeRunsBeforeContinueIsBroadcast) {
  Game g(true);
  g.hub().UpdateGameState(GameState::pauseGame);
  // Pausing leaves the time scale as it was, so the test stops time itself to give the button
  // something to restore.
  g.h.world().SetTimeScale(0.0f);
  StateLog log(g.hub());
  float scaleAtBroadcast = -1.0f;
  log.probe = [&](GameState) { scaleAtBroadcast = g.h.world().timeScale(); };
  g.h.Frames(1);
  g.Press("ContinueButton");
  EXPECT_EQ(log.states, (std::vector<GameState>{GameState::continueGame}));
  EXPECT_EQ(scaleAtBroadcast, 1.0f);
  EXPECT_FALSE(g.Shown("PausePanel"));
}

/// The click one-shots the effects source played since `from`.
std::vector<engine::PlayRecord> Clicks(Game& g, std::size_t from = 0) {
  std::vector<engine::PlayRecord> clicks;
  const auto history = g.h.world().Get<engine::AudioSystem>().mixer().history();
  // Chosen by clip name alone, whichever source played it. A `from` at or past the end of the
  // history gives an empty list.
  for (std::size_t i = from; i < history.size(); ++i) {
    if (history[i].clipName == "click") clicks.push_back(history[i]);
  }
  return clicks;
}

TEST(ClickSounds, TheSettingsButtonAndTheClickHookPlayOneClickAtFullVolumeAndARandomPitch) {
  Game g(false);
  g.Press("SettingsButton");
  g.Press("SettingsButton");
  g.Get("Customization").AddComponent<ClickSound>();
  // A component added by hand while the game runs has to be injected and activated before
  // PlaySound is called on it.
  g.h.InjectAndActivate(*g.Get("Customization").GetComponent<ClickSound>());
  g.Get("Customization").GetComponent<ClickSound>()->PlaySound();
  // A button whose click list names the hook.
  g.Get("OptionsPanel").SetActive(true);
  g.Press("StoreButton");

  const auto clicks = Clicks(g);
  // Two settings presses, one direct PlaySound and one store press make four. The assertion also
  // guards the indexing further down.
  ASSERT_EQ(clicks.size(), 4u);
  for (const engine::PlayRecord& click : clicks) {
    EXPECT_TRUE(click.oneShot);
    EXPECT_FLOAT_EQ(click.volume, 1.0f);
    EXPECT_GE(click.pitch, 0.9f);
    EXPECT_LE(click.pitch, 1.1f);
  }
  EXPECT_NE(clicks[0].pitch, clicks[1].pitch) << "each click draws its own pitch";
  EXPECT_EQ(g.hub().State, GameState::initGame) << "the settings button raises nothing";
  EXPECT_TRUE(g.h.Errors().empty()) << g.h.Errors().front();
}

TEST(ButtonDeleteData, HidesItselfWhenCreatedAndOnceShownErasesEveryKeyButNotTheRecordInMemory) {
  Game g(false);
  g.Get("OptionsPanel").SetActive(true);
  g.h.Frames(1);
  EXPECT_FALSE(g.Get("DeleteDataButton").activeSelf());
  g.Press("DeleteDataButton");

  // The record goes into the store under its own key and a foreign key is put beside it, so an
  // empty store afterwards proves that more than the record was erased.
  g.hub().PlayerData().coin = 77;
  g.hub().SavePlayerData(false);
  g.h.store().SetString("other", "x");
  g.Get("DeleteDataButton").SetActive(true);
  g.h.Frames(1);
  EXPECT_TRUE(g.Shown("DeleteDataButton")) << "it hides itself only when created";
  EXPECT_TRUE(g.h.store().HasKey("saveLocal"));
  g.Press("DeleteDataButton");
  EXPECT_TRUE(g.h.store().values().empty());
  EXPECT_EQ(g.hub().PlayerData().coin, 77);
  g.hub().SavePlayerData(false);
  EXPECT_TRUE(g.h.store().HasKey("saveLocal")) << "the next save writes the record back";
}

TEST(SwitchGP, OpensTheGamesDetailsPageInTheStore) {
  Game g(false);
  g.Get("OptionsPanel").SetActive(true);
  g.Press("StoreButton");
  ASSERT_EQ(g.h.application().openedUrls().size(), 1u);
  const std::string& url = g.h.application().openedUrls()[0];
  EXPECT_EQ(url, SwitchGP::StorePageUrl());
  const std::string tail = "/store/apps/details?id=com.Pelko.Larnwick";
  // Without this check a shorter address would make the unsigned subtraction below wrap around.
  ASSERT_GT(url.size(), tail.size());
  EXPECT_EQ(url.substr(url.size() - tail.size()), tail);
  EXPECT_EQ(url.rfind("https://", 0), 0u);
  // The search starts at index 8, just past the eight characters of the scheme. The first slash
  // found there must be the one that opens the tail.
  EXPECT_EQ(url.find('/', 8), url.size() - tail.size()) << "a bare host, then the path";
}

}  // namespace
}  // namespace panels_test
