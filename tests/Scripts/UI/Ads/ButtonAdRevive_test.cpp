/*
 * Puts the level into its lost state, then checks the revive button frame by frame: its wobble
 * while scaled time stands still, the states a watched advertisement sets off, and the cases that
 * must change nothing. The advertisement tests attach their StateLog after the loss, so it holds
 * just what follows, then press the button, steer the scripted network and run frames for the
 * result to arrive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "tests/Scripts/UI/Panels/PanelScenes.h"

namespace panels_test {
namespace {

/// A lost level with the revive button through its first frame.
struct Lost {
  Game g{true};
  Lost() {
    g.hub().UpdateGameState(GameState::lose);
    g.h.Frames(2);
  }
};

TEST(ButtonAdRevive, WobblesAroundItsStartingScaleOnRealTimeWhileTimeStandsStill) {
  Game g(true);
  engine::Transform& button = g.Get("ReviveButton").transform();
  // Set before the loss so that the wobble centres on it; a z of 3 lets the later check tell a
  // fixed 1 from a kept starting value.
  button.SetLocalScale({1.5f, 0.8f, 3.0f});
  g.hub().UpdateGameState(GameState::lose);
  g.h.Frames(2);
  ASSERT_EQ(g.h.world().time().deltaTime, 0.0f);

  float previous = std::atan2(button.localScale().x - 1.5f, button.localScale().y - 0.8f);
  for (int frame = 0; frame < 90; ++frame) {
    g.h.Frames(1);
    const glm::vec3 scale = button.localScale();
    EXPECT_NEAR(std::hypot(scale.x - 1.5f, scale.y - 0.8f), 0.05f, 1e-5f) << "x and y a quarter cycle apart";
    EXPECT_EQ(scale.z, 1.0f) << "z is set to 1, not to the starting z";
    // The phase moves 5 radians per real second: 5/60 per frame.
    const float phase = std::atan2(scale.x - 1.5f, scale.y - 0.8f);
    // The remainder folds the difference into -pi to pi, so a wrap passes: from 3.12 to -3.08 is
    // -6.20 raw, but 0.083 once a full turn is added.
    EXPECT_NEAR(std::remainder(phase - previous, 2.0f * std::numbers::pi_v<float>), 5.0f / 60.0f, 1e-4f);
    previous = phase;
  }
}

TEST(ButtonAdRevive, ARewardSendsTheRatHomeResumesAndShrinksTheButtonAwayForTheRestOfTheLevel) {
  Lost l;
  Game& g = l.g;
  StateLog log(g.hub());
  std::vector<bool> panelShownAt;
  log.probe = [&](GameState) { panelShownAt.push_back(g.Shown("LosePanel")); };
  // A reference that tests false once its object is destroyed, so it can still be asked after the
  // shrink.
  auto button = engine::MakeRef(g.Find("ReviveButton"));

  g.h.ads().MakeReady(engine::AdType::Rewarded);
  g.Press("ReviveButton");
  g.h.ads().Complete();
  g.h.ads().Close();
  EXPECT_TRUE(log.states.empty()) << "the reward arrives with the next frame's services";
  g.h.Frames(1);
  EXPECT_EQ(log.states, (std::vector<GameState>{GameState::resetPositionRat, GameState::continueGame}));
  // The probe hears each state after the lose menu: the rat goes home before the panel hides.
  EXPECT_EQ(panelShownAt, (std::vector<bool>{true, false}));
  EXPECT_FALSE(g.Shown("LosePanel"));
  EXPECT_EQ(g.h.world().timeScale(), 1.0f);

  int frames = 0;
  // Two states are already logged, so this waits for the third; the cap of 60 frames keeps a
  // missing state from hanging the test.
  while (log.states.size() < 3 && frames < 60) {
    g.h.Frames(1);
    ++frames;
  }
  EXPECT_EQ(log.states.back(), GameState::continueGame);
  EXPECT_NEAR(frames, g.Seconds(0.25f), 1) << "a second continue when the shrink ends";
  EXPECT_FALSE(button) << "the button is gone at the end of that frame";

  g.hub().UpdateGameState(GameState::lose);
  EXPECT_TRUE(g.Shown("LosePanel"));
  EXPECT_EQ(g.Find("ReviveButton"), nullptr) << "one revive per level load";
  EXPECT_TRUE(g.h.Errors().empty()) << g.h.Errors().front();
}

TEST(ButtonAdRevive, NoAdvertisementOrOneClosedBeforeItsRewardChangesNothing) {
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "closed early" : "none ready");
    Lost l;
    Game& g = l.g;
    StateLog log(g.hub());
    if (ready) g.h.ads().MakeReady(engine::AdType::Rewarded);
    g.Press("ReviveButton");
    g.h.ads().Close();
    g.h.Frames(30);
    EXPECT_TRUE(log.states.empty());
    EXPECT_TRUE(g.Shown("ReviveButton"));
    EXPECT_EQ(g.h.world().timeScale(), 0.0f);
    // One shown advertisement in the early-closed pass proves that the press did reach the
    // network.
    EXPECT_EQ(g.h.ads().shownAds().size(), ready ? 1u : 0u);
  }
}

}  // namespace
}  // namespace panels_test
