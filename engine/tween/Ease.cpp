/*
 * Clamps linear progress and passes it through one closed-form curve chosen by the enum, keeping
 * no state between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float EaseValue(Ease ease, float t) {
  // The negated comparison also sends NaN to 0.
  if (!(t > 0.0f)) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  constexpr float s = kBackOvershoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OutCubic: {
      float u = t - 1.0f;
      return 1.0f + u * u * u;
    }
    case Ease::InOutSine: return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      // u runs from -1 to 0, so both extra terms vanish at t = 1. At t = 0.5 the result is about
      // 1.088, already past the end.
      float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
  }
  return t;
}

}  // namespace engine
