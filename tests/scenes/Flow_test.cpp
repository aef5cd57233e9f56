// The game's flows on the real scene files, played by automation scripts.
#include <gtest/gtest.h>

#include "GameRun.h"

namespace {

using scenes_test::GameRun;
using scenes_test::RunGame;

// Absent and inactive both read as false here. A test that must tell them apart compares
// GameRun::Object with nullptr instead.
bool Active(const engine::Json& dump, const std::string& name) {
  const engine::Json* entry = GameRun::Object(dump, name);
  return entry && entry->Find("active")->AsBool();
}

std::string Text(const engine::Json& dump, const std::string& name) {
  const engine::Json* entry = GameRun::Object(dump, name);
  const engine::Json* text = entry ? entry->Find("text") : nullptr;
  return text ? text->AsString() : "<none>";
}

double Number(const engine::Json& dump, const char* key) { return dump.Find(key)->AsDouble(); }

TEST(Flow, TheStartButtonLeavesTheMenuForTheLevel) {
  GameRun run = RunGame(
      "frame 5 dump StartButton\n"
      "frame 6 click StartButton\n"
      "frame 10 dump Hud\n"
      "frame 11 quit\n");
  // Dump takes a line number of the script, not a frame or an index: Dump(1) is the menu at frame
  // 5, Dump(3) the level at frame 10.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Number(run.Dump(1), "scene"), 0);
  EXPECT_EQ(Number(run.Dump(3), "scene"), 1);
  EXPECT_TRUE(Active(run.Dump(3), "Hud"));
  EXPECT_EQ(run.Count("[info] Interstitial show"), 0);
}

TEST(Flow, LosingStopsTimeAndOffersRetryAfterTwoSecondsOfRealTime) {
  GameRun run = RunGame(
      "frame 3 raise startGame\n"
      "frame 10 raise lose\n"
      "frame 11 dump LosePanel RetryButton Joystick\n"
      "frame 128 dump RetryButton\n"
      "frame 131 dump RetryButton\n"
      "frame 140 click RetryButton\n"
      "frame 145 dump\n"
      "frame 146 quit\n");
  EXPECT_EQ(run.exitCode, 0);
  const engine::Json& lost = run.Dump(3);
  EXPECT_TRUE(Active(lost, "LosePanel"));
  EXPECT_FALSE(Active(lost, "RetryButton"));
  EXPECT_FALSE(Active(lost, "Joystick")) << "the on-screen controls hide";
  // From here scaled time stands still, so the two-second wait for the retry button has to run on
  // real time.
  EXPECT_EQ(Number(lost, "timeScale"), 0.0);
  // Two seconds are 120 frames at 60 a second. The loss is raised at frame 10, so the button is
  // due near frame 130: still hidden at 128, shown at 131.
  EXPECT_FALSE(Active(run.Dump(4), "RetryButton"));
  EXPECT_TRUE(Active(run.Dump(5), "RetryButton"));
  EXPECT_EQ(Number(run.Dump(5), "time"), Number(lost, "time")) << "scaled time stood still";
  const engine::Json& retried = run.Dump(7);
  EXPECT_EQ(Number(retried, "scene"), 0);
  EXPECT_EQ(Number(retried, "timeScale"), 1.0);
  // This line is logged whether or not an advertisement is ready, so it counts requests, not
  // advertisements seen.
  EXPECT_EQ(run.Count("[info] Interstitial show"), 1);
}

TEST(Flow, ACompletedRewardedAdvertisementRevivesOncePerLevelLoad) {
  GameRun run = RunGame(
      "frame 3 raise startGame\n"
      "frame 10 raise lose\n"
      "frame 12 click ReviveButton\n"            // none ready: nothing happens
      "frame 14 dump LosePanel ReviveButton\n"
      "frame 15 ads ready rewarded\n"
      "frame 16 click ReviveButton\n"
      "frame 20 ads complete\n"
      "frame 21 ads close\n"
      "frame 23 dump LosePanel Joystick\n"
      "frame 60 dump ReviveButton\n"
      "frame 61 raise lose\n"
      "frame 62 dump LosePanel ReviveButton\n"
      "frame 63 quit\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(Active(run.Dump(4), "LosePanel"));
  EXPECT_TRUE(Active(run.Dump(4), "ReviveButton"));
  const engine::Json& revived = run.Dump(9);
  EXPECT_FALSE(Active(revived, "LosePanel"));
  EXPECT_TRUE(Active(revived, "Joystick"));
  EXPECT_EQ(Number(revived, "timeScale"), 1.0);
  // Null means the object is not in the scene at all; an inactive button would still have an
  // entry. The second loss therefore brings up the panel without it.
  EXPECT_EQ(GameRun::Object(run.Dump(10), "ReviveButton"), nullptr) << "the revive button is gone";
  EXPECT_TRUE(Active(run.Dump(12), "LosePanel"));
  EXPECT_EQ(GameRun::Object(run.Dump(12), "ReviveButton"), nullptr);
}

TEST(Flow, TheCountdownSaysTwoThenOneAndRequestsAnInterstitialAfterSixtySecondsOfPlay) {
  // 60 s of play at 60 frames a second, counted from the level's first frame.
  GameRun run = RunGame(
      "frame 3 raise startGame\n"
      "frame 3500 ads ready interstitial\n"
      "frame 3590 dump InterTimerPanel\n"
      "frame 3640 dump InterTimerPanel Digit\n"
      "frame 3700 dump Digit\n"
      "frame 3800 dump InterTimerPanel\n"
      "frame 3801 quit\n");
  EXPECT_EQ(run.exitCode, 0);
  // 60 s are 3600 frames and play starts just after frame 3, so the countdown is due a little past
  // 3600. Frame 3590 comes before it, 3640 falls in its first second ("2"), 3700 in its second
  // ("1") and 3800 after its end.
  EXPECT_FALSE(Active(run.Dump(3), "InterTimerPanel"));
  EXPECT_TRUE(Active(run.Dump(4), "InterTimerPanel"));
  EXPECT_EQ(Text(run.Dump(4), "Digit"), "2");
  EXPECT_EQ(Text(run.Dump(5), "Digit"), "1");
  const engine::Json& after = run.Dump(6);
  EXPECT_FALSE(Active(after, "InterTimerPanel"));
  EXPECT_EQ(after.Find("ads")->Find("showing")->AsString(), "interstitial");
  EXPECT_EQ(run.Count("[info] Interstitial show"), 1);
}

TEST(Flow, ABoostRunsItsTimeAndEndsWithASecondBroadcast) {
  GameRun run = RunGame(
      "frame 3 raise startGame\n"
      "frame 10 ads ready rewarded\n"
      "frame 11 click BoostSpeed\n"
      "frame 15 ads complete\n"
      "frame 16 ads close\n"
      "frame 20 dump BoostSpeedTimerText\n"
      "frame 400 dump BoostSpeedTimerText\n"
      "frame 700 quit\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Text(run.Dump(6), "BoostSpeedTimerText"), "10");
  // The boost starts about frame 16. By frame 400 some 384 frames, or 6.4 s, have passed, which
  // leaves 3.6 of 10 s, shown rounded up as "4".
  EXPECT_EQ(Text(run.Dump(7), "BoostSpeedTimerText"), "4");
  // The boost ends near frame 616, so the quit at frame 700 leaves room for the second broadcast
  // to reach the log.
  EXPECT_EQ(run.Count("[info] boostSpeed button"), 2) << "switched on, then off";
}

}  // namespace
