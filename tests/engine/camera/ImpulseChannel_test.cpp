/*
 * Exercises the channel that collects impulses and sums up their offset at a given place and time.
 * A definition generates impulses into a channel with a position, a force and a start time, and
 * the tests then sample the channel at times of their own choosing, so no world or clock is
 * involved. Channels are seeded, which makes shakes comparable between them.
 */
#include "engine/camera/ImpulseChannel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/camera/ImpulseDefinition.h"

namespace engine {
namespace {

constexpr glm::vec3 kOrigin{0.0f, 0.0f, 0.0f};

// Times 0.05 s apart, from start itself to just short of start + length.
std::vector<float> SampleTimes(float start, float length) {
  std::vector<float> times;
  for (float t = 0.0f; t < length; t += 0.05f) times.push_back(start + t);
  return times;
}

TEST(ImpulseChannel, ForceZeroShowsNothing) {
  ImpulseChannel channel;
  const ImpulseDefinition source;
  source.GenerateImpulse(channel, kOrigin, 0.0f, 1.0f);
  EXPECT_EQ(channel.size(), 0u);
  EXPECT_EQ(channel.Offset(kOrigin, 1.05f), glm::vec3(0.0f));
}

TEST(ImpulseChannel, ShakeScalesWithTheForceAndStaysWithinIt) {
  // Equal seeds give both channels the same signal, so only the force differs. Both forces are
  // below 1, where the envelope isn't stretched, and the offsets must stand in the exact ratio 0.4
  // / 0.2 = 2 at every sample.
  ImpulseChannel weak(5);
  ImpulseChannel strong(5);
  const ImpulseDefinition source;
  source.GenerateImpulse(weak, kOrigin, 0.2f, 10.0f);
  source.GenerateImpulse(strong, kOrigin, 0.4f, 10.0f);
  float largest = 0.0f;
  for (float now : SampleTimes(10.0f, 0.9f)) {
    const glm::vec3 w = weak.Offset(kOrigin, now);
    EXPECT_LT(glm::distance(strong.Offset(kOrigin, now), 2.0f * w), 1e-5f) << now;
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(w[axis]), 0.2f + 1e-6f);
    largest = std::max(largest, glm::length(w));
  }
  // Without this, a channel that returned zero throughout would pass the checks above.
  EXPECT_GT(largest, 0.05f);
}

TEST(ImpulseChannel, AnImpulseEndsWithItsEnvelopeAndStrongerOnesRingLonger) {
  ImpulseChannel channel(1);
  const ImpulseDefinition source;
  source.GenerateImpulse(channel, kOrigin, 0.2f, 10.0f);
  source.GenerateImpulse(channel, kOrigin, 4.0f, 10.5f);
  EXPECT_EQ(channel.size(), 2u);

  bool strongStillShakes = false;
  // The weak impulse ends at 10.0 + 0.9 = 10.9, so anything seen from 10.95 on comes from the
  // strong one, which lasts until 10.5 + 1.8 = 12.3.
  for (float now : SampleTimes(10.95f, 1.3f)) {
    strongStillShakes = strongStillShakes || glm::length(channel.Offset(kOrigin, now)) > 0.0f;
  }
  EXPECT_TRUE(strongStillShakes) << "force 4 lasts 1.8 s";
  EXPECT_EQ(channel.Offset(kOrigin, 10.5f + 1.85f), glm::vec3(0.0f));

  channel.RemoveExpired(11.0f);
  EXPECT_EQ(channel.size(), 1u);
  channel.RemoveExpired(12.4f);
  EXPECT_EQ(channel.size(), 0u);
}

TEST(ImpulseChannel, FadesBeyondTheImpactRadius) {
  ImpulseChannel channel(2);
  ImpulseDefinition source;
  source.impactRadius = 100.0f;
  source.dissipationDistance = 1000.0f;
  source.GenerateImpulse(channel, kOrigin, 1.0f, 0.0f);
  struct Case {
    float distance;
    float factor;
  };
  for (float now : {0.05f, 0.3f, 0.5f}) {
    const glm::vec3 full = channel.Offset(kOrigin, now);
    // A zero offset here would make each factor below match trivially.
    ASSERT_GT(glm::length(full), 0.0f);
    // Full strength up to the radius of 100, then a linear fall over 1000 units: at 600 the factor
    // is 1 - (600 - 100) / 1000 = 0.5, and from 1100 on it is 0.
    for (const Case& c : std::vector<Case>{{100.0f, 1.0f}, {600.0f, 0.5f}, {1100.0f, 0.0f}, {5000.0f, 0.0f}}) {
      const glm::vec3 at = channel.Offset({0.0f, 0.0f, c.distance}, now);
      EXPECT_LT(glm::distance(at, c.factor * full), 1e-5f) << "distance " << c.distance;
    }
  }
}

TEST(ImpulseChannel, TheSameSeedRepeatsTheSameShake) {
  ImpulseChannel a(9);
  ImpulseChannel b(9);
  ImpulseChannel c(10);
  const ImpulseDefinition source;
  for (ImpulseChannel* ch : {&a, &b, &c}) {
    source.GenerateImpulse(*ch, kOrigin, 1.0f, 0.0f);
    // A second, overlapping impulse checks that the whole sequence drawn from a seed repeats, not
    // just its first shake.
    source.GenerateImpulse(*ch, kOrigin, 1.0f, 0.1f);
  }
  bool differs = false;
  for (float now : SampleTimes(0.1f, 0.8f)) {
    EXPECT_EQ(a.Offset(kOrigin, now), b.Offset(kOrigin, now));
    differs = differs || glm::distance(a.Offset(kOrigin, now), c.Offset(kOrigin, now)) > 1e-4f;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine
