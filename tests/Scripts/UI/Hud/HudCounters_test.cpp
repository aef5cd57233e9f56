/*
 * Broadcasts game states through the hub and reads the five HUD counters, each of which answers to
 * its own state. A match raises the count, rewrites the label and starts a punch on the icon's
 * scale. A counter listens only while enabled and does not make up for what it missed, so its
 * count can fall behind what was taken.
 */
#include "Scripts/UI/StateCounterUi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HudScene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"

namespace {

using hud_test::HudScene;

const std::vector<std::string> kCounters = {"GreenKey", "RedKey", "BlueKey", "Board", "Cheese"};

// Relies on the scene naming each label after its counter with `Text` added, as in `RedKeyText`.
std::map<std::string, std::string> Labels(HudScene& s) {
  std::map<std::string, std::string> texts;
  for (const std::string& name : kCounters) texts[name] = s.Get<engine::Label>(name + "Text").text();
  return texts;
}

TEST(HudCounters, EachStateMovesOnlyItsOwnCounter) {
  HudScene s;
  s.h.Frames(3);
  struct Case {
    GameState state;
    const char* counter;
  } cases[] = {{GameState::greenKey, "GreenKey"},
               {GameState::redKey, "RedKey"},
               {GameState::blueKey, "BlueKey"},
               {GameState::board, "Board"},
               {GameState::cheese, "Cheese"}};
  // Compared as a whole after each state, with one entry changed, so a count that spills into
  // another label also fails.
  std::map<std::string, std::string> expected = Labels(s);
  for (const std::string& name : kCounters) EXPECT_EQ(expected[name], "0") << "the scene's text before any count";
  for (const Case& c : cases) {
    s.hub->UpdateGameState(c.state);
    expected[c.counter] = "1";
    EXPECT_EQ(Labels(s), expected) << c.counter;
  }
  // States that no counter counts leave every label alone.
  for (GameState other : {GameState::violetDoor, GameState::lose, GameState::boostSpeed, GameState::boostBox,
                          GameState::initGame, GameState::restartGame}) {
    s.hub->UpdateGameState(other);
  }
  EXPECT_EQ(Labels(s), expected);
  EXPECT_EQ(s.Get<GreenKeyUi>("GreenKey").count, 1);
  EXPECT_EQ(s.Get<CheeseUi>("Cheese").count, 1);
  EXPECT_TRUE(s.h.Errors().empty());
}

TEST(HudCounters, EachCountPunchesTheIconWhichSpringsBackToItsRestScale) {
  HudScene s;
  s.h.Frames(3);
  engine::Transform& icon = s.Object("GreenKeyIcon").transform();
  // Runs the given frames one by one and returns the largest x scale seen after any of them; the
  // punch is back at rest by frame 20, so a single reading then would miss it.
  auto peakOver = [&](int frames) {
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i) {
      s.h.Frames(1);
      peak = std::max(peak, icon.localScale().x);
    }
    return peak;
  };

  s.hub->UpdateGameState(GameState::greenKey);
  EXPECT_EQ(s.Get<engine::Label>("GreenKeyText").text(), "1");
  // The crest at 1 + 1.1 = 2.1 may fall between two frames, so the bar is set lower.
  EXPECT_GT(peakOver(20), 1.8f) << "pushed up to 1.1 above the rest scale";
  EXPECT_EQ(icon.localScale(), glm::vec3(1.0f));

  s.hub->UpdateGameState(GameState::greenKey);
  EXPECT_EQ(s.Get<engine::Label>("GreenKeyText").text(), "2");
  // Three frames only, which leaves the punch running when the next count arrives.
  EXPECT_GT(peakOver(3), 1.5f);
  // A third count while the second punch still runs starts a punch beside it; both
  // end at the rest scale, not at the mid-punch scale.
  s.hub->UpdateGameState(GameState::greenKey);
  EXPECT_EQ(s.Get<engine::Label>("GreenKeyText").text(), "3");
  EXPECT_GE(s.h.tweens().ActiveCount(), 2u);
  peakOver(20);
  EXPECT_EQ(icon.localScale(), glm::vec3(1.0f));
}

TEST(HudCounters, ADisabledCounterMissesWhatIsTakenMeanwhile) {
  HudScene s;
  s.h.Frames(3);
  RedKeyUi& red = s.Get<RedKeyUi>("RedKey");
  s.hub->UpdateGameState(GameState::redKey);
  red.SetEnabled(false);
  s.hub->UpdateGameState(GameState::redKey);
  s.hub->UpdateGameState(GameState::redKey);
  EXPECT_EQ(red.count, 1);
  red.SetEnabled(true);
  s.hub->UpdateGameState(GameState::redKey);
  // One count before and one after; the two sent in between are not added.
  EXPECT_EQ(red.count, 2);
  EXPECT_EQ(s.Get<engine::Label>("RedKeyText").text(), "2");
  // Enabling again subscribes once: one broadcast is one count.
  red.SetEnabled(false);
  red.SetEnabled(true);
  s.hub->UpdateGameState(GameState::redKey);
  EXPECT_EQ(red.count, 3);
}

}  // namespace
