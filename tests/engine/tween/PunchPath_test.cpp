/*
 * Checks the shape of a punch, first as a bare PunchPath and then as a tween run by TweenManager.
 * The path tests compare segment lengths, offsets and evaluated points with worked numbers. The
 * tween tests advance a manager by hand and watch a plain vector that it reads and writes through
 * callbacks. They also cover what happens when two punches overlap, with and without a shared key.
 */
#include "engine/tween/PunchPath.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// The two lists run in parallel, one entry per segment, and axis picks the component that is
// compared.
struct WorkedExample {
  const char* name;
  glm::vec3 punch;
  float duration;
  int vibrato;
  float elasticity;
  std::vector<float> segmentSeconds;
  /// Offsets along the punch's one non-zero axis.
  std::vector<float> offsets;
  int axis;
};

TEST(PunchPath, ReproducesTheWorkedExamples) {
  // The boost swing has 3 s * 3 = 9 segments. Their lengths grow as 1 to 9 parts of 45, so the
  // first lasts 3 / 45 = 1/15 s. The offsets shrink by a ninth of 15 each time and change sign,
  // and the last is 0. The HUD icon gives 0.25 * 10 = 2.5, cut down to 2 segments.
  const WorkedExample examples[] = {
      {"hud icon", glm::vec3(1.1f), 0.25f, 10, 1.0f, {0.25f / 3.0f, 0.5f / 3.0f}, {1.1f, 0.0f}, 0},
      {"tap target", glm::vec3(0.15f), 0.15f, 2, 1.0f, {0.05f, 0.10f}, {0.15f, 0.0f}, 1},
      {"boost swing",
       glm::vec3(0.0f, 0.0f, 15.0f),
       3.0f,
       3,
       1.0f,
       {1 / 15.f, 2 / 15.f, 3 / 15.f, 4 / 15.f, 5 / 15.f, 6 / 15.f, 7 / 15.f, 8 / 15.f, 9 / 15.f},
       {15.0f, -13.3333f, 11.6667f, -10.0f, 8.3333f, -6.6667f, 5.0f, -3.3333f, 0.0f},
       2},
  };
  for (const WorkedExample& ex : examples) {
    SCOPED_TRACE(ex.name);
    PunchPath path(ex.punch, ex.duration, ex.vibrato, ex.elasticity);
    // Stops here on a mismatch, since the loop indexes the expected lists by the path's own count.
    ASSERT_EQ(path.SegmentCount(), static_cast<int>(ex.offsets.size()));
    float total = 0.0f;
    for (int i = 0; i < path.SegmentCount(); ++i) {
      auto k = static_cast<std::size_t>(i);
      EXPECT_NEAR(path.SegmentDuration(i), ex.segmentSeconds[k], 1e-5f) << "segment " << i;
      EXPECT_NEAR(path.Offset(i)[ex.axis], ex.offsets[k], 1e-3f) << "offset " << i;
      total += path.SegmentDuration(i);
      // At the end of each segment the path sits exactly on that segment's offset.
      EXPECT_NEAR(path.Evaluate(total / ex.duration)[ex.axis], ex.offsets[k], 1e-3f)
          << "end of segment " << i;
    }
    EXPECT_NEAR(total, ex.duration, 1e-5f);
    // Exact on purpose: any remainder would leave the punched value displaced.
    EXPECT_EQ(path.Evaluate(1.0f), glm::vec3(0.0f));
  }
}

TEST(PunchPath, EachSegmentEasesOutQuadFromTheLastOffset) {
  PunchPath path(glm::vec3(0.0f, 0.0f, 15.0f), 3.0f, 3, 1.0f);
  const float duration = 3.0f;
  // Segment 0 runs 0..1/15 s from the rest value to 15; segment 1 runs 1/15..3/15 s
  // from 15 to -13.33. Half way through each, out-quad has covered three quarters.
  EXPECT_NEAR(path.Evaluate((0.5f / 15.0f) / duration).z, 15.0f * 0.75f, 1e-3f);
  // Gives 15 - 28.3333 * 0.75 = -6.25. Easing from the rest value instead of the last offset would
  // give -10.
  EXPECT_NEAR(path.Evaluate((2.0f / 15.0f) / duration).z,
              15.0f + (-40.0f / 3.0f - 15.0f) * 0.75f, 1e-3f);
}

TEST(PunchPath, ElasticityScalesOnlyTheSwingsAgainstThePunch) {
  PunchPath full(glm::vec3(10.0f, 0.0f, 0.0f), 1.0f, 5, 1.0f);
  PunchPath half(glm::vec3(10.0f, 0.0f, 0.0f), 1.0f, 5, 0.5f);
  PunchPath over(glm::vec3(10.0f, 0.0f, 0.0f), 1.0f, 5, 7.0f);
  ASSERT_EQ(half.SegmentCount(), 5);
  for (int i = 0; i < 5; ++i) {
    // Odd segments swing against the punch. Full offsets of 10, -8, 6, -4, 0 become 10, -4, 6, -2,
    // 0 at half elasticity.
    float factor = (i % 2 == 1) ? 0.5f : 1.0f;
    EXPECT_NEAR(half.Offset(i).x, full.Offset(i).x * factor, 1e-5f) << i;
    EXPECT_NEAR(over.Offset(i).x, full.Offset(i).x, 1e-5f) << "elasticity clamps to 1";
  }
}

TEST(PunchPath, SegmentCountIsAtLeastTwoAndBoundedOnBadInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The count is duration times vibrato, held between 2 and kMaxSegments. Two negatives multiply
  // to 10 but must still give 2, and the huge case has a product far beyond an int.
  struct Case {
    float duration;
    int vibrato;
    int segments;
  } cases[] = {
      {0.15f, 2, 2},    {0.3f, 10, 3},  {1.0f, 0, 2},      {-1.0f, -10, 2},
      {nan, 10, 2},     {0.0f, 10, 2},  {1e9f, 1000000, PunchPath::kMaxSegments},
  };
  for (const Case& c : cases) {
    PunchPath path(glm::vec3(1.0f), c.duration, c.vibrato, 1.0f);
    EXPECT_EQ(path.SegmentCount(), c.segments) << c.duration << " s, vibrato " << c.vibrato;
    EXPECT_EQ(path.Evaluate(1.0f), glm::vec3(0.0f));
    // A NaN position yields the rest offset, so it does not spread into the punched value.
    EXPECT_EQ(path.Evaluate(nan), glm::vec3(0.0f));
  }
}

class PunchTween : public ::testing::Test {
 protected:
  Log log;
  LogCapture capture{log};
  TweenManager tweens{log};
  glm::vec3 scale{1.0f};
  // Only its address matters, as the identity in a PunchKey.
  int scaleKey = 0;

  // The callbacks read and write the fixture's scale directly, so a test sees each step at once.
  TweenHandle PunchScale(glm::vec3 punch, float duration, int vibrato, PunchKey key) {
    return tweens.Punch([this] { return scale; }, [this](glm::vec3 v) { scale = v; }, punch,
                        duration, vibrato, 1.0f, key);
  }
};

TEST_F(PunchTween, HudIconPunchPeaksAfterItsFirstSegmentAndSettlesExactly) {
  TweenHandle punch = PunchScale(glm::vec3(1.1f), 0.25f, 10, {});
  // One step covers exactly the first segment, a third of the duration, and so lands on the peak
  // of 1 + 1.1.
  tweens.Advance(0.25f / 3.0f, 0.25f / 3.0f);
  EXPECT_NEAR(scale.x, 2.1f, 1e-4f);
  tweens.Advance(0.25f / 3.0f, 0.25f / 3.0f);
  // Half way through the way back, out-quad: 2.1 - 1.1 * 0.75.
  EXPECT_NEAR(scale.y, 2.1f - 1.1f * 0.75f, 1e-4f);
  tweens.Advance(0.25f / 3.0f, 0.25f / 3.0f);
  EXPECT_EQ(scale, glm::vec3(1.0f));
  EXPECT_FALSE(punch.IsActive());
}

TEST_F(PunchTween, SecondPunchOnTheSamePropertyStartsFromTheRunningPunchsRest) {
  PunchKey key{&scaleKey, 1};
  PunchScale(glm::vec3(1.1f), 0.25f, 10, key);
  tweens.Advance(0.05f, 0.05f);
  // Makes sure the first punch is well under way, at about 1.92; otherwise the test would not tell
  // the two starting points apart.
  ASSERT_GT(scale.x, 1.5f);
  TweenHandle second = PunchScale(glm::vec3(1.1f), 0.25f, 10, key);
  tweens.Advance(0.25f / 3.0f, 0.25f / 3.0f);
  // The second punch peaks at rest + punch, not at mid-punch value + punch.
  EXPECT_NEAR(scale.x, 2.1f, 1e-4f);
  // Another 0.25 s on top of the step above runs past the end of the second punch.
  for (int i = 0; i < 5; ++i) tweens.Advance(0.05f, 0.05f);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(scale, glm::vec3(1.0f));
}

TEST_F(PunchTween, PunchesWithoutASharedKeyStartFromTheCurrentValue) {
  int otherKey = 0;
  PunchScale(glm::vec3(1.1f), 0.25f, 10, {&scaleKey, 1});
  tweens.Advance(0.05f, 0.05f);
  PunchScale(glm::vec3(1.1f), 0.25f, 10, {&otherKey, 1});
  for (int i = 0; i < 10; ++i) tweens.Advance(0.05f, 0.05f);
  // The later punch read the first one's value at 0.1 s as its start, wrote last, and
  // rests there: displaced for good.
  float firstAtItsStart = 1.0f + PunchPath(glm::vec3(1.1f), 0.25f, 10, 1.0f).Evaluate(0.4f).x;
  EXPECT_NEAR(scale.x, firstAtItsStart, 1e-5f);
  EXPECT_GT(scale.x, 1.5f);
}

TEST_F(PunchTween, BoostSwingYoyoLoopsForwardThenBackward) {
  glm::vec3 euler{0.0f};
  TweenHandle swing = tweens
                          .Punch([&] { return euler; }, [&](glm::vec3 v) { euler = v; },
                                 glm::vec3(0.0f, 0.0f, 15.0f), 3.0f, 3, 1.0f)
                          .SetLoops(-1, LoopType::Yoyo);
  // The second time is 0 throughout, which shows that a punch runs on the first one by default.
  tweens.Advance(1.0f / 15.0f, 0.0f);
  EXPECT_NEAR(euler.z, 15.0f, 1e-3f);
  // The backward leg replays the path in reverse: 1/15 s before its end the swing is
  // back on its first peak, and at its end on the rest value.
  tweens.Advance(3.0f + 3.0f - 2.0f / 15.0f, 0.0f);
  EXPECT_NEAR(euler.z, 15.0f, 1e-3f);
  tweens.Advance(1.0f / 15.0f, 0.0f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-4f);
  EXPECT_TRUE(swing.IsActive());
}

}  // namespace
}  // namespace engine
