/*
 * Pins down the strength curve of an impulse over time: an optional attack, a sustain at full
 * strength and a smooth decay to zero. The curve is a function of time since the impact and of the
 * impact's magnitude, which can stretch it. The table checks single points, the second test the
 * shape between them and the total length.
 */
#include "engine/camera/ImpulseEnvelope.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ImpulseEnvelope, HoldsThenFallsSmoothlyAndStretchesForStrongImpacts) {
  struct Case {
    const char* what;
    float attack;
    bool scaleWithImpact;
    float magnitude;
    float t;
    float expected;
  };
  // The defaults are 0.2 s of sustain and 0.7 s of decay, so the decay is half over at 0.2 + 0.35
  // = 0.55. Force 4 doubles both: sustain to 0.4, half way at 0.4 + 0.7 = 1.1, end at 1.8.
  const std::vector<Case> cases = {
      {"nothing before the impact", 0.0f, true, 1.0f, -0.1f, 0.0f},
      {"no attack: full at once", 0.0f, true, 1.0f, 0.0f, 1.0f},
      {"full to the end of the sustain", 0.0f, true, 1.0f, 0.2f, 1.0f},
      {"half way down half way through the decay", 0.0f, true, 1.0f, 0.55f, 0.5f},
      {"gone at the end of the decay", 0.0f, true, 1.0f, 0.9f, 0.0f},
      {"a weak impact is not shortened", 0.0f, true, 0.2f, 0.55f, 0.5f},
      {"force 4 lasts twice as long: sustain", 0.0f, true, 4.0f, 0.4f, 1.0f},
      {"force 4 lasts twice as long: decay", 0.0f, true, 4.0f, 1.1f, 0.5f},
      {"force 4 lasts twice as long: end", 0.0f, true, 4.0f, 1.8f, 0.0f},
      {"without impact scaling force 4 is not stretched", 0.0f, false, 4.0f, 0.55f, 0.5f},
      {"an attack starts from 0", 0.1f, true, 1.0f, 0.0f, 0.0f},
      {"an attack is half way half way through", 0.1f, true, 1.0f, 0.05f, 0.5f},
  };
  for (const Case& c : cases) {
    ImpulseEnvelope envelope;
    envelope.attackTime = c.attack;
    envelope.scaleWithImpact = c.scaleWithImpact;
    EXPECT_NEAR(envelope.Value(c.t, c.magnitude), c.expected, 1e-5f) << c.what;
  }
}

TEST(ImpulseEnvelope, DecaysMonotonicallyAndReportsItsDuration) {
  const ImpulseEnvelope envelope;
  EXPECT_FLOAT_EQ(envelope.Duration(1.0f), 0.9f);
  EXPECT_FLOAT_EQ(envelope.Duration(4.0f), 1.8f);
  // Starts where the sustain ends, so each later sample lies in the decay and may not exceed the
  // one before.
  float previous = envelope.Value(0.2f, 1.0f);
  for (float t = 0.21f; t < 0.9f; t += 0.01f) {
    const float v = envelope.Value(t, 1.0f);
    EXPECT_LE(v, previous) << t;
    previous = v;
  }
}

}  // namespace
}  // namespace engine
