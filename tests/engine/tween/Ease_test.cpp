/*
 * Checks EaseValue against hand-worked points of the curves, then checks the end points and
 * out-of-range input that the curves have in common.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Shortens the back formulas below. The two decimal back values in the table are fixed numbers, so
// they must be worked out again if the overshoot changes.
constexpr float s = kBackOvershoot;

TEST(Ease, CurvesMatchTheirFormulasAtSamplePoints) {
  // For example, out-quad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. Out-back mirrors in-back: its value
  // at 0.8 is 1 minus in-back's at 0.2, or 1 + 0.0464506.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(0.25f * 3.14159265f))},
      // The back eases dip below 0 and rise above 1 on the way.
      {Ease::InBack, 0.5f, 0.25f * ((s + 1.0f) * 0.5f - s)},
      {Ease::InBack, 0.2f, -0.0464506f},
      {Ease::OutBack, 0.5f, 1.0f - (s + 1.0f) * 0.125f + s * 0.25f},
      {Ease::OutBack, 0.8f, 1.0464506f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideTheRange) {
  const Ease eases[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
                        Ease::OutCubic, Ease::InOutSine, Ease::InBack,  Ease::OutBack};
  for (Ease ease : eases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(ease, -2.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(ease, 3.0f), 1.0f, 1e-6f);
    // NaN fails ordinary comparisons and can slip through a clamp, so it is checked apart: it must
    // count as the start.
    EXPECT_NEAR(EaseValue(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace engine
