/*
 * Checks the raw shake signal, a 3D value over time that is fixed by its seed, without envelope or
 * distance. The first test covers its range, repeatability and movement, the second its two gains.
 */
#include "engine/camera/ImpulseSignal.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ImpulseSignal, IsBoundedRepeatablePerSeedAndKeepsMoving) {
  const ImpulseSignal a(7);
  const ImpulseSignal sameSeed(7);
  const ImpulseSignal otherSeed(8);
  float spread = 0.0f;
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    // 200 steps of 0.005 s cover just under one second.
    const float t = static_cast<float>(i) * 0.005f;
    const glm::vec3 v = a.Value(t);
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(v[axis]), 1.0f);
    EXPECT_EQ(v, sameSeed.Value(t));
    differs = differs || glm::distance(v, otherSeed.Value(t)) > 1e-3f;
    spread = std::fmax(spread, glm::distance(v, a.Value(0.0f)));
  }
  EXPECT_TRUE(differs);
  EXPECT_GT(spread, 0.5f) << "a shake, not a constant";
}

TEST(ImpulseSignal, GainsScaleAmplitudeAndTime) {
  const ImpulseSignal base(3);
  ImpulseSignal scaled(3);
  scaled.amplitudeGain = 2.0f;
  scaled.frequencyGain = 3.0f;
  for (float t : {0.0f, 0.1f, 0.37f}) {
    // The amplitude gain multiplies the result and the frequency gain multiplies the time: at t =
    // 0.1 the scaled signal must equal twice the base signal at 0.3.
    const glm::vec3 expected = 2.0f * base.Value(3.0f * t);
    EXPECT_LT(glm::distance(scaled.Value(t), expected), 1e-4f) << t;
  }
}

}  // namespace
}  // namespace engine
