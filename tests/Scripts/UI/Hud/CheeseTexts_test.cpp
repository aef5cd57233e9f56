/*
 * Follows the cheese hints through the HUD scene. While hints are left, a cheese state shows the
 * first child in the list, and that child is destroyed three seconds of scaled time later, which
 * moves the next one to the front. `Read` takes a snapshot of the remaining and the visible
 * children, so the tests can compare both lists at chosen moments.
 */
#include "Scripts/UI/CheeseTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudScene.h"
#include "Scripts/UI/StateCounterUi.h"

namespace {

using hud_test::HudScene;

constexpr int kFramesPerSecond = 60;

/// Names of the hint children still there, and which of them are shown.
struct Hints {
  std::vector<std::string> left;
  std::vector<std::string> shown;
  bool operator==(const Hints&) const = default;
};

Hints Read(HudScene& s) {
  Hints hints;
  for (engine::Transform* child : s.Object("CheeseTexts").transform().children()) {
    hints.left.push_back(child->gameObject().name());
    if (child->gameObject().activeSelf()) hints.shown.push_back(child->gameObject().name());
  }
  return hints;
}

TEST(CheeseTexts, ShowsOneHintPerCheeseInChildOrderEachForThreeSeconds) {
  HudScene s;
  s.h.Frames(3);
  const std::vector<std::string> all = {"CheeseHint1", "CheeseHint2", "CheeseHint3"};
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(Read(s), (Hints{all, {}}));

  s.hub->UpdateGameState(GameState::greenKey);
  EXPECT_EQ(Read(s), (Hints{all, {}}));

  s.hub->UpdateGameState(GameState::cheese);
  EXPECT_EQ(Read(s), (Hints{all, {"CheeseHint1"}}));
  // A cheese while the hint is up finds the same first child; the first request to
  // destroy it still stands.
  s.h.Frames(kFramesPerSecond);
  s.hub->UpdateGameState(GameState::cheese);
  EXPECT_EQ(Read(s), (Hints{all, {"CheeseHint1"}}));
  // 60 + 118 = 178 frames since the first cheese, two short of its 180; had the second cheese
  // restarted the clock, the hint would last until frame 240.
  s.h.Frames(2 * kFramesPerSecond - 2);
  EXPECT_EQ(Read(s), (Hints{all, {"CheeseHint1"}}));
  s.h.Frames(2);
  EXPECT_EQ(Read(s), (Hints{{"CheeseHint2", "CheeseHint3"}, {}})) << "gone three seconds after its first cheese";

  s.hub->UpdateGameState(GameState::cheese);
  EXPECT_EQ(Read(s), (Hints{{"CheeseHint2", "CheeseHint3"}, {"CheeseHint2"}}));
}

TEST(CheeseTexts, CheeseBeyondTheHintsShowsNothingAndStillCounts) {
  HudScene s;
  s.h.Frames(3);
  for (int i = 0; i < 3; ++i) {
    s.hub->UpdateGameState(GameState::cheese);
    // 181 frames, one past the three seconds, so the next cheese finds the following hint in
    // front.
    s.h.Frames(3 * kFramesPerSecond + 1);
  }
  EXPECT_EQ(s.Object("CheeseTexts").transform().childCount(), 0);
  s.hub->UpdateGameState(GameState::cheese);
  s.hub->UpdateGameState(GameState::cheese);
  s.h.Frames(1);
  EXPECT_EQ(s.Get<CheeseUi>("Cheese").count, 5);
  EXPECT_TRUE(s.h.Errors().empty());
}

TEST(CheeseTexts, TheHintClockStandsStillWhileTimeDoes) {
  HudScene s;
  s.h.Frames(3);
  s.hub->UpdateGameState(GameState::cheese);
  s.h.world().SetTimeScale(0.0f);
  // Five seconds' worth of frames, more than the hint's whole life, pass without ageing it.
  s.h.Frames(5 * kFramesPerSecond);
  EXPECT_EQ(Read(s).shown, std::vector<std::string>{"CheeseHint1"});
  s.h.world().SetTimeScale(1.0f);
  s.h.Frames(3 * kFramesPerSecond + 1);
  EXPECT_EQ(Read(s).left.front(), "CheeseHint2");
}

}  // namespace
