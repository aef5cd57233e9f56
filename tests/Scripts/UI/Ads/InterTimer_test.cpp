#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/ui/Label.h"
#include "tests/Scripts/UI/Panels/PanelScenes.h"

namespace panels_test {
namespace {

/// The level's countdown panel and its digit.
struct Countdown {
  Game& g;
  bool shown() { return g.Shown("InterTimerPanel"); }
  std::string digit() { return g.Get("Digit").GetComponent<engine::Label>()->text(); }
  std::size_t requests() { return g.h.log().Count("Interstitial show"); }
  /// Frames run until `condition` holds (at most `limit`).
  template <class F>
  int FramesUntil(F&& condition, int limit = 20000) {
    int frames = 0;
    while (!condition() && frames < limit) {
      g.h.Frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST(InterTimer, EverySixtySecondsOfPlayTheCountdownShowsTwoThenOneThenAsksForTheInterstitial) {
  Game g(true);
  Countdown c{g};
  g.h.ads().MakeReady(engine::AdType::Interstitial);
  EXPECT_FALSE(c.shown());

  // The period is counted as the component counts it, one scaled frame time at a time;
  // the launch comes at the first frame that finds sixty seconds already counted.
  int period = 1;
  for (float counted = 0.0f; counted < 60.0f; counted += 1.0f / 60.0f) ++period;
  EXPECT_EQ(c.FramesUntil([&] { return c.shown(); }), period);
  EXPECT_EQ(c.digit(), "2");
  const int toOne = c.FramesUntil([&] { return c.digit() == "1"; });
  EXPECT_NEAR(toOne, 60, 1);
  EXPECT_TRUE(c.shown());
  EXPECT_EQ(c.requests(), 0u);
  const int toEnd = c.FramesUntil([&] { return !c.shown(); });
  EXPECT_NEAR(toEnd, 60, 1);
  EXPECT_EQ(c.requests(), 1u) << "asked for in the frame the panel hides";
  EXPECT_EQ(g.h.ads().shownAds(), (std::vector<engine::AdType>{engine::AdType::Interstitial}));

  // The period restarted at the launch and kept counting through the countdown.
  EXPECT_EQ(toOne + toEnd + c.FramesUntil([&] { return c.shown(); }), period);
  EXPECT_EQ(c.digit(), "2");
  EXPECT_TRUE(g.h.Errors().empty()) << g.h.Errors().front();
}

TEST(InterTimer, ALossStopsThePeriodWhichGoesOnWhereItStoppedAfterAContinue) {
  Game g(true);
  Countdown c{g};
  g.h.Frames(g.Seconds(30.0f));
  g.hub().UpdateGameState(GameState::lose);
  g.h.Frames(g.Seconds(100.0f));
  EXPECT_FALSE(c.shown());
  g.hub().UpdateGameState(GameState::continueGame);
  EXPECT_NEAR(c.FramesUntil([&] { return c.shown(); }), g.Seconds(30.0f), 3);
}

TEST(InterTimer, ALossWhileOneShowsKeepsItOnScreenUntilTimeRunsAgain) {
  Game g(true);
  Countdown c{g};
  c.FramesUntil([&] { return c.digit() == "1"; });
  g.hub().UpdateGameState(GameState::lose);
  g.h.Frames(g.Seconds(10.0f));
  EXPECT_TRUE(c.shown());
  EXPECT_EQ(c.digit(), "1");
  EXPECT_EQ(c.requests(), 0u);
  g.hub().UpdateGameState(GameState::continueGame);
  EXPECT_NEAR(c.FramesUntil([&] { return !c.shown(); }), 60, 2);
  EXPECT_EQ(c.requests(), 1u);
}

TEST(InterTimer, LeavingTheLevelDuringACountdownEndsItWithoutARequest) {
  Game g(true);
  Countdown c{g};
  c.FramesUntil([&] { return c.shown(); });
  g.hub().UpdateGameState(GameState::restartGame);
  g.h.Frames(g.Seconds(3.0f));
  EXPECT_EQ(g.h.world().activeScene().buildIndex(), 0);
  EXPECT_EQ(c.requests(), 0u);
  EXPECT_TRUE(g.h.Errors().empty()) << g.h.Errors().front();
}

}  // namespace
}  // namespace panels_test
