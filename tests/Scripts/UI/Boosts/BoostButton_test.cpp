/*
 * Follows a boost button from offer through purchase and countdown back to offer, on a scene built
 * from the project's template. Buy plays one rewarded advertisement and runs the frame that
 * delivers its result, so a bought boost has already taken its first timer step when Buy returns,
 * and the frame counts below include that step. The recorder counts a state once when the boost
 * switches on and once more when it ends, so an odd count means a boost is running.
 */
#include "Scripts/UI/Input/Boosters/BoostButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BoostScene.h"

namespace {

using boost_test::BoostScene;
using boost_test::BoostView;

TEST(BoostButton, IsOfferedUntilARewardedAdvertisementIsWatchedToTheEnd) {
  BoostScene s;
  BoostView speed = s.View("BoostSpeed");
  BoostView box = s.View("BoostBox");
  EXPECT_TRUE(speed.offered());
  EXPECT_TRUE(box.offered());

  speed.button.Press();  // no advertisement ready
  s.h.Frames(1);
  EXPECT_TRUE(s.h.ads().shownAds().empty());
  s.Buy(speed.button, false);
  s.Buy(speed.button, false);
  EXPECT_EQ(s.h.ads().shownAds().size(), 2u);
  EXPECT_TRUE(speed.offered());
  EXPECT_EQ(s.recorder->Count(GameState::boostSpeed), 0u);
  EXPECT_FALSE(s.h.log().Contains("boostSpeed button"));
  EXPECT_TRUE(s.h.Errors().empty());
}

TEST(BoostButton, TheRewardSwitchesTheBoostOnBeforeItsLogLineAndLocksTheButton) {
  BoostScene s;
  BoostView speed = s.View("BoostSpeed");
  s.Buy(speed.button);
  EXPECT_TRUE(speed.running());
  ASSERT_EQ(s.recorder->heard.size(), 1u);
  EXPECT_EQ(s.recorder->heard[0].state, GameState::boostSpeed);
  EXPECT_EQ(s.recorder->heard[0].speedLines, 0u) << "the line is written after the broadcast";
  EXPECT_EQ(s.h.log().Count("boostSpeed button"), 1u);

  // An advertisement is made ready again so that the locked button, not an empty network, is what
  // keeps the count at 1.
  s.h.ads().MakeReady(engine::AdType::Rewarded);
  speed.button.Press();
  EXPECT_EQ(s.h.ads().shownAds().size(), 1u) << "a running boost cannot be bought again";
}

TEST(BoostButton, CountsTenSecondsDownInWholeSecondsWithTheFillAndSwitchesOffOnce) {
  BoostScene s;
  BoostView speed = s.View("BoostSpeed");
  // Read before the purchase, while the full time is still left; it is the divisor for the
  // expected fill.
  const float duration = speed.boost.TimeLeft();
  ASSERT_FLOAT_EQ(duration, 10.0f) << "the template's speed boost";
  s.Buy(speed.button);  // the reward's frame also runs the first timer step

  std::vector<std::pair<std::string, int>> runs;  // label text, frames it was shown
  // Starts at 1 for the frame that Buy has already run.
  int frames = 1;
  float lastFill = 1.0f;
  while (speed.running() && frames < 700) {
    const std::string text = speed.timerText.text();
    // Equal neighbouring labels are gathered into one run, so a label that came back later would
    // open a new run and break the count of 11.
    if (runs.empty() || runs.back().first != text) runs.emplace_back(text, 0);
    ++runs.back().second;
    EXPECT_NEAR(speed.timerImage.fillAmount(), speed.boost.TimeLeft() / duration, 1e-6f);
    EXPECT_LT(speed.timerImage.fillAmount(), lastFill);
    lastFill = speed.timerImage.fillAmount();
    EXPECT_EQ(s.recorder->Count(GameState::boostSpeed), 1u);
    s.h.Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 600, 1) << "ten seconds of 1/60 s frames from the reward";
  ASSERT_EQ(runs.size(), 11u);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(runs[i].first, std::to_string(10 - i));
    // Halves round away from zero: 10 and 0 last half a second, the others a second.
    const int expected = (i == 0 || i == 10) ? 30 : 60;
    EXPECT_NEAR(runs[i].second, expected, 1) << runs[i].first;
  }

  EXPECT_TRUE(speed.offered()) << "the label and fill were written, then hidden by the reset";
  ASSERT_EQ(s.recorder->Count(GameState::boostSpeed), 2u);
  // Just the line from switching on exists when the end is broadcast, so the second line, too, is
  // written after its broadcast.
  EXPECT_EQ(s.recorder->heard[1].speedLines, 1u);
  EXPECT_EQ(s.h.log().Count("boostSpeed button"), 2u);
  s.h.Frames(120);
  EXPECT_EQ(s.recorder->Count(GameState::boostSpeed), 2u);
}

TEST(BoostButton, CanBeBoughtAgainAsSoonAsTheBoostEnds) {
  BoostScene s;
  BoostView box = s.View("BoostBox");
  s.Buy(box.button);
  ASSERT_TRUE(s.h.FramesUntil([&] { return !box.boost.IsBoostRunning(); }, 1000));
  EXPECT_TRUE(box.offered());
  s.Buy(box.button);
  EXPECT_TRUE(box.running());
  // On, off and on again make three.
  EXPECT_EQ(s.recorder->Count(GameState::boostBox), 3u);
  EXPECT_EQ(s.h.log().Count("boostBox button"), 3u);
}

TEST(BoostButton, ALossFreezesTheTimerWithTheBoostStillOn) {
  BoostScene s;
  BoostView speed = s.View("BoostSpeed");
  s.Buy(speed.button);
  s.h.Frames(59);
  s.h.world().SetTimeScale(0.0f);
  s.h.Frames(1);
  const float left = speed.boost.TimeLeft();
  const std::string label = speed.timerText.text();
  s.h.Frames(900);
  EXPECT_EQ(speed.boost.TimeLeft(), left);
  EXPECT_EQ(speed.timerText.text(), label);
  EXPECT_TRUE(speed.running());
  EXPECT_EQ(s.recorder->Count(GameState::boostSpeed), 1u);

  s.h.world().SetTimeScale(1.0f);
  int frames = 0;
  while (speed.running() && frames < 700) {
    s.h.Frames(1);
    ++frames;
  }
  // Buy's frame and the 59 after it use up 60 of the 600 frames, which leaves 540.
  EXPECT_NEAR(frames, 540, 2) << "the nine seconds that were left";
  EXPECT_EQ(s.recorder->Count(GameState::boostSpeed), 2u);
}

TEST(BoostButton, SpeedAndBoxRunSideBySideEachWithItsOwnTimer) {
  BoostScene s;
  BoostView speed = s.View("BoostSpeed");
  BoostView box = s.View("BoostBox");
  ASSERT_FLOAT_EQ(box.boost.TimeLeft(), 15.0f) << "the template's box boost";
  s.Buy(speed.button);
  // With Buy's own frame this makes 120, or two seconds. The box purchase runs one more, leaving
  // speed about 7.98 s (label 8, fill 0.798) and box about 14.98 s (label 15, fill 0.999).
  s.h.Frames(119);
  s.Buy(box.button);
  EXPECT_TRUE(speed.running());
  EXPECT_TRUE(box.running());
  EXPECT_EQ(speed.timerText.text(), "8");
  EXPECT_EQ(box.timerText.text(), "15");
  EXPECT_NEAR(speed.timerImage.fillAmount(), 0.8f, 0.01f);
  EXPECT_NEAR(box.timerImage.fillAmount(), 1.0f, 0.01f);
  EXPECT_EQ(s.h.log().Count("boostBox button"), 1u);

  ASSERT_TRUE(s.h.FramesUntil([&] { return !speed.boost.IsBoostRunning(); }, 1000));
  EXPECT_TRUE(box.running());
  // Speed ends near frame 600, when the box has run about 480 frames, or 8 of its 15 seconds.
  EXPECT_EQ(box.timerText.text(), "7");
  ASSERT_TRUE(s.h.FramesUntil([&] { return !box.boost.IsBoostRunning(); }, 1000));
  EXPECT_EQ(s.recorder->Count(GameState::boostSpeed), 2u);
  EXPECT_EQ(s.recorder->Count(GameState::boostBox), 2u);
  EXPECT_TRUE(s.h.Errors().empty());
}

TEST(BoostButton, ARetryDiscardsTheRunningBoostWithItsScene) {
  BoostScene s;
  s.Buy(s.View("BoostSpeed").button);
  s.h.Frames(60);
  s.h.world().LoadScene(0);
  s.h.Frames(1);
  // The earlier recorder belonged to the replaced scene. The new one starts with an empty list, so
  // the count of 0 below covers what is broadcast after the reload.
  s.Record();
  BoostView fresh = s.View("BoostSpeed");
  EXPECT_TRUE(fresh.offered());
  // Longer than the roughly 540 frames the old boost had left, so its end would have fallen within
  // this wait.
  s.h.Frames(700);
  EXPECT_EQ(s.recorder->Count(GameState::boostSpeed), 0u) << "the old boost never raises its end";
  // The log outlives the reload and still holds the line from the purchase.
  EXPECT_EQ(s.h.log().Count("boostSpeed button"), 1u);
  EXPECT_TRUE(s.h.Errors().empty());
}

TEST(BoostButton, SecondsReadAsTheNearestWholeNumberWithHalvesAwayFromZero) {
  // The pairs sit on both sides of a half. 0.5 giving 1 rules out rounding halves to the even
  // number, -0.5 giving -1 rules out rounding them upwards, and -0.01 must read 0 without a minus
  // sign.
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{10.0f, "10"}, {9.5f, "10"}, {9.49f, "9"}, {0.5f, "1"}, {0.49f, "0"},
               {0.0f, "0"},   {-0.01f, "0"}, {-0.5f, "-1"}, {12345.5f, "12346"}};
  for (const Case& c : cases) EXPECT_EQ(BoostButton::FormatSeconds(c.seconds), c.text) << c.seconds;
}

}  // namespace
