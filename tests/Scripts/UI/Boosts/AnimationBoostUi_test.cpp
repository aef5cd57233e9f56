#include "Scripts/UI/Input/Boosters/AnimationBoostUi.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BoostScene.h"

namespace {

using boost_test::BoostScene;

/// The swing's angle about the forward axis, degrees in [-180, 180).
float Swing(const engine::Transform& t) {
  float z = t.localEulerAngles().z;
  return z >= 180.0f ? z - 360.0f : z;
}

/// Runs frames until the scene has run `frames` frames in all (the swing started in
/// the first).
void RunTo(BoostScene& s, int frames) { s.h.Frames(frames - s.h.world().time().frameCount); }

TEST(AnimationBoostUi, SwingsUpToFifteenDegreesOverThreeSecondsForwardThenBackwardWithoutEnd) {
  BoostScene s;
  const engine::Transform& button = s.Object("BoostSpeed").transform();
  ASSERT_TRUE(s.Object("BoostSpeed").GetComponent<AnimationBoostUi>());
  struct Mark {
    int frame;
    float degrees;
  } marks[] = {
      // The punch's first swing ends at 1/15 s, the second at 3/15 s the other way.
      {4, 15.0f},
      {12, -13.333f},
      // The end of the first loop; the second plays the first backwards in time.
      {180, 0.0f},
      {348, -13.333f},
      {356, 15.0f},
      {360, 0.0f},
      // The third plays forwards again, and so on without end.
      {364, 15.0f},
      {1804, 15.0f},
  };
  for (const Mark& m : marks) {
    RunTo(s, m.frame);
    EXPECT_NEAR(Swing(button), m.degrees, 0.05f) << "frame " << m.frame;
    EXPECT_NEAR(button.localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(button.localEulerAngles().y, 0.0f, 1e-3f);
  }
}

TEST(AnimationBoostUi, StandsStillWhileTimeDoes) {
  BoostScene s;
  const engine::Transform& button = s.Object("BoostBox").transform();
  s.h.Frames(20);
  s.h.world().SetTimeScale(0.0f);
  s.h.Frames(1);
  const float angle = Swing(button);
  s.h.Frames(100);
  EXPECT_EQ(Swing(button), angle);
  s.h.world().SetTimeScale(1.0f);
  s.h.Frames(5);
  EXPECT_NE(Swing(button), angle);
}

}  // namespace
