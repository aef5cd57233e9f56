#pragma once

namespace engine {

/// Easing curves of the tweening library. Each maps linear progress t in [0, 1] to a
/// curve value with f(0) = 0 and f(1) = 1; the back eases leave [0, 1] on the way.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

/// Overshoot of the back eases.
inline constexpr float kBackOvershoot = 1.70158f;

/// The value of `ease` at progress `t`; t is clamped to [0, 1] (NaN reads as 0).
float EaseValue(Ease ease, float t);

}  // namespace engine
